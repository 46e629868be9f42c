#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cr {

// The folder that holds content/, found from the running program's own place in build/<preset>/.
std::filesystem::path ProjectRoot();

// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Gives the file this content whole or not at all, creating its folders. Throws std::system_error on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Waits until the folder and every file below it have reached the disk. Too slow for every frame.
void FlushToDisk(const std::filesystem::path& folder);

// Every file at any depth below the folder, sorted; with an extension (".csv"), only those that have it.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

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
