/*
 * Carries out the file access with plain system calls. Disk() and DiskWithoutSyncs() are two
 * instances of one class that share a step counter, a limit and a refusal under stepsGuard, so a
 * limit counts the changes made through both. Write, Rename, Link and Remove pass TakeDiskStep
 * before they touch the disk; reads and syncs do not. The free functions that change files forward
 * to Disk(), while FolderLock and TemporaryFolder each hold one resource for as long as they live.
 */
#include "engine/host/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/file_system.h"

namespace cr {
namespace {

// The saves are written on a thread of their own, while tests set the limits from theirs.
std::mutex stepsGuard;
// Only ever counts up. lastAllowedStep is a mark on this same count, not a number of steps left.
int64_t stepsTaken = 0;
std::optional<int64_t> lastAllowedStep;
std::optional<std::errc> refusal;

// Throws before the change is made, so a step that fails here leaves the disk as it was and is not
// counted. A refusal goes before the limit.
void TakeDiskStep(const std::filesystem::path& path) {
    const std::scoped_lock guard(stepsGuard);
    if (refusal) {
        throw std::system_error(std::make_error_code(*refusal), "Cannot change " + path.string());
    }
    if (lastAllowedStep && stepsTaken >= *lastAllowedStep) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "Cannot change " + path.string());
    }
    ++stepsTaken;
}

std::optional<std::errc> RefusesChanges() {
    const std::scoped_lock guard(stepsGuard);
    return refusal;
}

// Plain descriptors: a stream costs more to open than most content files cost to read. Without O_NONBLOCK, a named pipe
// in the file's place would hold the open until somebody wrote to it.
class DiskFileSystem final : public FileSystem {
public:
    explicit DiskFileSystem(bool syncs) : _syncs(syncs) {}

    FileKind KindOf(const std::filesystem::path& path) override {
        // A link counts as the file that it names, which a write goes through.
        struct stat status{};
        if (lstat(path.c_str(), &status) != 0) {
            // ENOTDIR means that something above in the path is no folder, so nothing can stand
            // here. Any other failure, such as a denied permission, does not prove the place empty
            // and gives Other.
            return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
        }
        if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) {
            return FileKind::File;
        }
        return S_ISDIR(status.st_mode) ? FileKind::Folder : FileKind::Other;
    }

    std::optional<std::string> Read(const std::filesystem::path& path) override { return ReadFile(path); }

    void Write(const std::filesystem::path& path, std::string_view content) override {
        TakeDiskStep(path);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
        bool isWritten = file >= 0;
        // One write may take only part of the content: if 4,096 of 10,000 bytes are taken, the
        // next turn starts at byte 4,096. A call that a signal interrupted is tried again. Empty
        // content skips the loop and leaves an empty file.
        for (size_t done = 0; isWritten && done < content.size();) {
            const ssize_t count = write(file, content.data() + done, content.size() - done);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            isWritten = count > 0;
            done += static_cast<size_t>(std::max<ssize_t>(count, 0));
        }
        // Some file systems report a failed write only at the close, so its result counts too.
        if (file >= 0 && close(file) != 0) {
            isWritten = false;
        }
        if (!isWritten) {
            throw std::system_error(errno ? errno : EIO, std::generic_category(), "Cannot write " + path.string());
        }
    }

    void Sync(const std::filesystem::path& path) override {
        if (!_syncs) {
            return;
        }
        // Only files and folders: opening a pipe would wait for a writer for ever.
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (file < 0) {
            throw std::system_error(errno, std::generic_category(), "Cannot open " + path.string());
        }
        struct stat status{};
        int result = 0;
        if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
            // fdatasync leaves out details such as the file's times, but does store a changed
            // size, without which the data could not be read back.
            result = fdatasync(file);
        } else if (S_ISDIR(status.st_mode)) {
            result = fsync(file);
        }
        // Kept before the close, which may overwrite errno.
        const int error = errno;
        close(file);
        if (result != 0) {
            throw std::system_error(error, std::generic_category(), "Cannot sync " + path.string());
        }
    }

    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        TakeDiskStep(to);
        std::filesystem::rename(from, to);
    }

    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        TakeDiskStep(to);
        std::filesystem::create_hard_link(from, to);
    }

    void Remove(const std::filesystem::path& path) override {
        TakeDiskStep(path);
        std::filesystem::remove_all(path);
    }

    // Under a refusal, a folder that is there already still passes, since nothing would change.
    // Making folders is not counted as a step.
    void MakeFolders(const std::filesystem::path& folder) override {
        std::error_code ignored;
        if (RefusesChanges() && !std::filesystem::is_directory(folder, ignored)) {
            throw std::system_error(std::make_error_code(*RefusesChanges()), "Cannot make " + folder.string());
        }
        std::filesystem::create_directories(folder);
    }

private:
    bool _syncs;
};

}  // namespace

std::filesystem::path ProjectRoot() {
    // From /work/build/debug/game the three parents lead to /work/build/debug, /work/build and
    // /work.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

FileSystem& Disk() {
    // A local static is built once, at the first call, even when several threads make that call
    // together.
    static DiskFileSystem disk(true);
    return disk;
}

FileSystem& DiskWithoutSyncs() {
    static DiskFileSystem disk(false);
    return disk;
}

// The kind is checked on the open descriptor, not on the path, so the file that was checked is the
// one that is read. A link is followed.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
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
    // An interrupted read appends nothing and is tried again. The loop ends with a count of 0 at
    // the end of the file, or below 0 on an error, which throws away the part read so far.
    while ((count = read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        content.append(buffer, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    close(file);
    return count < 0 ? std::nullopt : std::optional(std::move(content));
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    ReplaceDurably(Disk(), path, content);
}

void RemoveFiles(const std::filesystem::path& path) {
    Disk().Remove(path);
}

void MakeFolders(const std::filesystem::path& folder) {
    Disk().MakeFolders(folder);
}

void SetAside(const std::filesystem::path& path) {
    SetAsideDurably(Disk(), path);
}

void RefuseDiskChanges(std::optional<std::errc> error) {
    const std::scoped_lock guard(stepsGuard);
    refusal = error;
}

void LimitDiskSteps(std::optional<int> steps) {
    const std::scoped_lock guard(stepsGuard);
    // With 40 steps taken and a limit of 3 the mark is 43: three more steps pass and the next one
    // throws. A limit of 0 fails the very next step.
    lastAllowedStep = steps ? std::optional(stepsTaken + *steps) : std::nullopt;
}

int64_t DiskStepsTaken() {
    const std::scoped_lock guard(stepsGuard);
    return stepsTaken;
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The order in which a folder lists its entries depends on the file system; sorted, it is the
    // same on each machine.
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
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, which would
    // hold the lock after the game had ended.
    _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_file < 0) {
        // On a read-only disk, a lock file that is there already still takes the lock; without one, no copy can write.
        _file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    // Only EWOULDBLOCK shows that another copy holds the lock. After any other failure, as on a
    // file system without locks, the game goes on unlocked.
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_file);
        throw std::runtime_error("Another copy of the game is already running on the data folder " + folder.string());
    }
}

// Closing the descriptor drops the lock. The file itself stays in the folder for the next run.
FolderLock::~FolderLock() {
    if (_file >= 0) {
        close(_file);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "copper-row-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so the pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace cr
