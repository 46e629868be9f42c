#include "engine/host/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cr {
namespace {

int64_t stepsTaken = 0;
std::optional<int64_t> lastAllowedStep;
std::optional<std::errc> refusal;

void TakeDiskStep(const std::filesystem::path& path) {
    if (refusal) {
        throw std::system_error(std::make_error_code(*refusal), "Cannot change " + path.string());
    }
    if (lastAllowedStep && stepsTaken >= *lastAllowedStep) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "Cannot change " + path.string());
    }
    ++stepsTaken;
}

}  // namespace

std::filesystem::path ProjectRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Plain descriptors: a stream costs more to open than most content files cost to read. Without O_NONBLOCK, a named
    // pipe in the file's place would hold the open until somebody wrote to it.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        return std::nullopt;
    }
    struct stat status{};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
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
        MakeFolders(path.parent_path());
    }
    // Renaming is atomic, so a crash leaves either the old content or the new. A named pipe in the draft's place
    // fails the open rather than waiting for a reader.
    const std::filesystem::path draft = path.string() + ".tmp";
    TakeDiskStep(draft);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    bool isWritten = file >= 0;
    for (size_t done = 0; isWritten && done < content.size();) {
        const ssize_t count = write(file, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        isWritten = count > 0;
        done += static_cast<size_t>(std::max<ssize_t>(count, 0));
    }
    if (file >= 0 && close(file) != 0) {
        isWritten = false;
    }
    if (!isWritten) {
        const std::error_code cause(errno ? errno : EIO, std::generic_category());
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::system_error(cause, "Cannot write " + path.string());
    }
    TakeDiskStep(path);
    std::filesystem::rename(draft, path);
}

void RemoveFiles(const std::filesystem::path& path) {
    TakeDiskStep(path);
    std::filesystem::remove_all(path);
}

void MakeFolders(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (refusal && !std::filesystem::is_directory(folder, ignored)) {
        throw std::system_error(std::make_error_code(*refusal), "Cannot make " + folder.string());
    }
    std::filesystem::create_directories(folder);
}

void SetAside(const std::filesystem::path& path) {
    TakeDiskStep(path);
    std::filesystem::rename(path, path.string() + ".damaged");
}

void RefuseDiskChanges(std::optional<std::errc> error) {
    refusal = error;
}

void LimitDiskSteps(std::optional<int> steps) {
    lastAllowedStep = steps ? std::optional(stepsTaken + *steps) : std::nullopt;
}

int64_t DiskStepsTaken() {
    return stepsTaken;
}

void FlushToDisk(const std::filesystem::path& folder) {
    // Only files and folders: opening a pipe that was set aside there would wait for a writer for ever.
    const auto flush = [](const std::filesystem::path& path) {
        if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW); file >= 0) {
            struct stat status{};
            if (fstat(file, &status) == 0 && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))) {
                fsync(file);
            }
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

FolderLock::FolderLock(const std::filesystem::path& folder) {
    try {
        MakeFolders(folder);
    } catch (const std::system_error&) {
        // A folder that cannot be made yet (under a read-only home, say) holds no saves that another copy could spoil:
        // the game plays without them, and the saves make the folder once the disk takes writes.
        return;
    }
    const std::filesystem::path path = folder / "lock";
    _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_file < 0) {
        // On a read-only disk, a lock file that is there already still takes the lock; without one, no copy can write.
        _file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_file);
        throw std::runtime_error("Another copy of the game is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (_file >= 0) {
        close(_file);
    }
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
