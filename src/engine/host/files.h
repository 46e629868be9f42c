#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace cr {

// The folder that holds content/, found from the running program's own place in build/<preset>/.
std::filesystem::path ProjectRoot();

// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Gives the file this content whole or not at all, for good, creating its folders (ReplaceDurably on the Disk()).
// Throws std::system_error on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Removes a file, or a folder with all it holds; a missing one is no fault. Throws std::system_error on failure.
void RemoveFiles(const std::filesystem::path& path);

// Makes the folder and those above it that are missing. Throws std::system_error on failure.
void MakeFolders(const std::filesystem::path& folder);

// Renames a file or folder that cannot be read as ours to "<name>.damaged", out of the way of a new one, for good.
// Throws std::system_error on failure.
void SetAside(const std::filesystem::path& path);

// For tests of what a failing disk leaves behind. Each change that the Disk() of file_system.h makes (a file written, a
// rename, a link, a removal) is a step; once `steps` more have been taken, every later one fails
// as on a full disk. Empty lifts the limit.
void LimitDiskSteps(std::optional<int> steps);
// The steps taken since the program started.
int64_t DiskStepsTaken();
// For play on a disk that refuses every change, as a read-only (std::errc::read_only_file_system) or full one does:
// from now on each step, and each folder that MakeFolders would make, fails with this error. Empty lets them through.
void RefuseDiskChanges(std::optional<std::errc> error);

// Every file at any depth below the folder, sorted; with an extension (".csv"), only those that have it.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

// Holds a data folder for one copy of the game at a time, through an flock on its file "lock", which the system
// drops with the process: a copy that was killed leaves no lock behind. Throws std::runtime_error, with one line for
// the player, when another copy holds the folder. A folder that exists but cannot be written is held as far as it can
// be, and one that cannot be made is not held, so that the game can play on without saving.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _file = -1;
};

// A fresh folder that is deleted, with all it holds, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace cr
