#include "engine/host/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace cr {

std::filesystem::path ProjectRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Plain descriptors: a stream costs more to open than most content files cost to read.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }
    std::string content;
    char buffer[16384];
    ssize_t count = 0;
    while ((count = read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        content.append(buffer, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    close(file);
    return count < 0 ? std::nullopt : std::optional(std::move(content));
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // Renaming is atomic, so a crash leaves either the old content or the new.
    const std::filesystem::path draft = path.string() + ".tmp";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    if (!stream) {
        const std::error_code cause(errno, std::generic_category());
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::system_error(cause, "Cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

void FlushToDisk(const std::filesystem::path& folder) {
    const auto flush = [](const std::filesystem::path& path) {
        if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
            fsync(file);
            close(file);
        }
    };
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        flush(entry.path());
    }
    flush(folder);
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "copper-row-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace cr
