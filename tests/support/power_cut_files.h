#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/host/file_system.h"

namespace cr {

// Files in memory that the power can be cut under, as a journaling file system meets a cut at its worst within what it
// promises: a file's data is kept only once synced, and a change of names (a file made, a rename, a link, a removal)
// only once its folder is synced, or when the disk happened to write it before the cut; such changes reach the disk in
// the order made. Folders that MakeFolders makes are kept at once.
class PowerCutFiles final : public FileSystem {
public:
    // What a cut leaves of a file whose data was not synced.
    enum class Spoil { Empty, Zeros, CutShort };

    FileKind KindOf(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path) override;
    void Write(const std::filesystem::path& path, std::string_view content) override;
    void Sync(const std::filesystem::path& path) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    void MakeFolders(const std::filesystem::path& folder) override;

    // Every call that changes the files, syncs included, is a step. Once `steps` more have been taken the power is off,
    // and every later call fails. Empty lifts the limit.
    void CutPowerAfter(std::optional<int> steps);
    int64_t StepsTaken() const;
    // The changes of names that were made and not synced.
    int UnsyncedNameChanges() const;
    // The power comes back: the first `kept` of the unsynced changes of names reached the disk, the rest are lost, and
    // every file whose data was not synced is spoilt.
    void Restore(int kept, Spoil spoil);

    // All the files, synced or not, to go back to.
    struct Picture;
    Picture Take() const;
    void GoBackTo(const Picture& picture);

private:
    struct Name {
        bool IsFolder = false;
        int File = -1;
    };
    struct Data {
        std::string Written;
        std::optional<std::string> Synced;
    };
    enum class Kind { Create, Rename, Link, Remove };
    struct NameChange {
        Kind What;
        std::filesystem::path From, To;  // To alone for Create and Remove
        int File = -1;
    };
    using Names = std::map<std::filesystem::path, Name>;

    void TakeStep(const std::filesystem::path& path);
    static void Apply(Names& names, const NameChange& change);
    const Name* Find(const std::filesystem::path& path) const;
    void Change(NameChange change);

public:
    struct Picture {
        Names AllNames, SyncedNames;
        std::vector<NameChange> Unsynced;
        std::vector<Data> Files;
    };

private:
    mutable std::mutex _guard;
    Names _names;
    Names _syncedNames;
    std::vector<NameChange> _unsynced;
    std::vector<Data> _files;
    int64_t _steps = 0;
    std::optional<int64_t> _lastStep;
};

}  // namespace cr
