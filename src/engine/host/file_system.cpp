/*
 * Builds lasting whole-file changes out of the single steps of a FileSystem, so that they run
 * alike on the real disk and on a test's. ReplaceDurably clears the draft's place through
 * ClearTheWayForAFile, which in turn uses SetAsideDurably for what is no file.
 */
#include "engine/host/file_system.h"

#include <system_error>

namespace cr {

FileKind ClearTheWayForAFile(FileSystem& files, const std::filesystem::path& path, std::vector<std::string>* setAside) {
    const FileKind kind = files.KindOf(path);
    if (kind == FileKind::Folder || kind == FileKind::Other) {
        SetAsideDurably(files, path);
        if (setAside) {
            setAside->push_back(path.string());
        }
        return FileKind::Missing;
    }
    return kind;
}

void ReplaceDurably(FileSystem& files, const std::filesystem::path& path, std::string_view content,
                    std::vector<std::string>* setAside) {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        files.MakeFolders(folder);
    }
    // The draft lies in the target's own folder, since a rename cannot cross file systems.
    const std::filesystem::path draft = path.string() + ".tmp";
    ClearTheWayForAFile(files, draft, setAside);
    try {
        files.Write(draft, content);
        // Without it, a power cut after the rename may leave the file's new name on its old blocks, or on none.
        files.Sync(draft);
    } catch (const std::system_error&) {
        std::error_code ignored;
        // A failure to remove the draft is swallowed, so that the caller gets the first error, the
        // one from Write or Sync.
        try {
            files.Remove(draft);
        } catch (const std::system_error&) {
        }
        throw;
    }
    files.Rename(draft, path);
    if (!folder.empty()) {
        files.Sync(folder);
    }
}

void SetAsideDurably(FileSystem& files, const std::filesystem::path& path) {
    files.Rename(path, path.string() + ".damaged");
    if (path.has_parent_path()) {
        files.Sync(path.parent_path());
    }
}

}  // namespace cr
