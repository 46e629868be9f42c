#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cr {

// What stands at a path. Other is a pipe, a device or a socket, which is never opened as a file.
enum class FileKind { Missing, File, Folder, Other };

// The files that the saves are kept in, behind one small interface, so that a test can cut the power under them. A
// write is not on the disk until it is synced: a power cut may leave a file that was written and not synced empty,
// zero-filled or cut short, and a rename, link or removal that was not synced undone. Each call but KindOf and Read
// throws std::system_error on failure. It is called from more than one thread.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FileKind KindOf(const std::filesystem::path& path) = 0;
    // Empty when it is no file or cannot be read.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;

    // Creates the file, or empties the one there, and writes the content.
    virtual void Write(const std::filesystem::path& path, std::string_view content) = 0;
    // Waits until the file's data, or the names in the folder, have reached the disk.
    virtual void Sync(const std::filesystem::path& path) = 0;
    // Over whatever file is at `to`.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // A second name for the same file.
    virtual void Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // A file, or a folder with all it holds; a missing one is no fault.
    virtual void Remove(const std::filesystem::path& path) = 0;
    // The folder and those above it that are missing.
    virtual void MakeFolders(const std::filesystem::path& folder) = 0;
};

// The machine's disk, through the limits and refusals of files.h.
FileSystem& Disk();
// The same disk, but its Sync returns at once: for runs that a kill may cut but no power cut, such as tests and
// play-throughs, since what was written outlives the process in the system's cache.
FileSystem& DiskWithoutSyncs();

// Gives the file this content whole or not at all, for good: the draft "<name>.tmp" is written and synced, renamed
// over the file, and the folder synced. What stands in the draft's place and is no file is set aside first, and said in
// `setAside`.
void ReplaceDurably(FileSystem& files, const std::filesystem::path& path, std::string_view content,
                    std::vector<std::string>* setAside = nullptr);
// Renames what is at the path to "<name>.damaged", out of the way of a new one, and syncs its folder.
void SetAsideDurably(FileSystem& files, const std::filesystem::path& path);
// Sets aside what stands at the path and is no file, and says so in `setAside`. Returns what stands there after.
FileKind ClearTheWayForAFile(FileSystem& files, const std::filesystem::path& path, std::vector<std::string>* setAside);

}  // namespace cr
