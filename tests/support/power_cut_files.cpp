/*
 * Keeps two maps of names, the one callers see and the one on the disk, and a list of the changes
 * between them; syncing a folder or restoring replays changes from that list onto the disk's map.
 * Both maps point by index into one shared list of file data, and removing a name leaves its data
 * there, so an index held by the other map stays good. Public methods take the lock and the
 * private helpers rely on it, since the mutex cannot be taken twice by one thread. Calls that
 * change files take their step before their checks, so a call that a check refuses has still used
 * one.
 */
#include "support/power_cut_files.h"

#include <system_error>

namespace cr {
namespace {

// The character after the prefix must be a slash, so /a/bc is not below /a/b, and a folder is not
// below itself. Both paths must be normalized, as they are compared as text.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::string& text = path.native();
    const std::string& prefix = folder.native();
    return text.size() > prefix.size() && text.starts_with(prefix) && text[prefix.size()] == '/';
}

[[noreturn]] void Fail(std::errc error, const std::filesystem::path& path) {
    throw std::system_error(std::make_error_code(error), path.string());
}

}  // namespace

// The pointer leads into the map of names, so it must not be used after a change that erases or
// replaces that name.
const PowerCutFiles::Name* PowerCutFiles::Find(const std::filesystem::path& path) const {
    const auto name = _names.find(path.lexically_normal());
    return name == _names.end() ? nullptr : &name->second;
}

// The limit is an absolute count: after 5 steps, CutPowerAfter(2) sets it to 7, so two more calls
// pass and the third throws with the count still at 7. Nothing has been changed by then. KindOf
// and Read take no step and answer even with the power off.
void PowerCutFiles::TakeStep(const std::filesystem::path& path) {
    if (_lastStep && _steps >= *_lastStep) {
        Fail(std::errc::io_error, path);
    }
    ++_steps;
}

void PowerCutFiles::Apply(Names& names, const NameChange& change) {
    switch (change.What) {
        case Kind::Create:
            names[change.To] = {false, change.File};
            break;
        case Kind::Link:
            // In the disk's map the source may be missing, when its own creation still waits for
            // another folder's sync; the link then adds nothing.
            if (const auto from = names.find(change.From); from != names.end()) {
                names[change.To] = from->second;
            }
            break;
        case Kind::Rename: {
            // Moved names are set aside first and put back last, so that clearing the target below
            // cannot take them too. Renaming /a to /b turns /a/x into /b/x.
            Names moved;
            for (auto name = names.begin(); name != names.end();) {
                if (name->first == change.From || IsBelow(name->first, change.From)) {
                    moved[name->first == change.From ? change.To
                                                     : change.To / name->first.lexically_relative(change.From)] =
                        name->second;
                    name = names.erase(name);
                } else {
                    ++name;
                }
            }
            // Rename has refused a target folder with names below it, but the disk's map can still
            // hold some whose removal was never synced.
            std::erase_if(names, [&](const auto& name) { return IsBelow(name.first, change.To); });
            for (auto& [path, name] : moved) {
                names.insert_or_assign(path, name);
            }
            break;
        }
        case Kind::Remove:
            std::erase_if(names,
                          [&](const auto& name) { return name.first == change.To || IsBelow(name.first, change.To); });
            break;
    }
}

void PowerCutFiles::Change(NameChange change) {
    Apply(_names, change);
    // Moved from last, because Apply above still reads it.
    _unsynced.push_back(std::move(change));
}

FileKind PowerCutFiles::KindOf(const std::filesystem::path& path) {
    const std::scoped_lock guard(_guard);
    const Name* name = Find(path);
    return !name ? FileKind::Missing : name->IsFolder ? FileKind::Folder : FileKind::File;
}

std::optional<std::string> PowerCutFiles::Read(const std::filesystem::path& path) {
    const std::scoped_lock guard(_guard);
    const Name* name = Find(path);
    return name && !name->IsFolder ? std::optional(_files[name->File].Written) : std::nullopt;
}

void PowerCutFiles::Write(const std::filesystem::path& path, std::string_view content) {
    const std::scoped_lock guard(_guard);
    TakeStep(path);
    const Name* folder = Find(path.parent_path());
    if (!folder || !folder->IsFolder) {
        Fail(std::errc::no_such_file_or_directory, path);
    }
    if (const Name* name = Find(path)) {
        if (name->IsFolder) {
            Fail(std::errc::is_a_directory, path);
        }
        // Overwriting changes no name, so nothing is queued, and the synced data stays as it was
        // until the next Sync.
        _files[name->File].Written = content;
        return;
    }
    // The data goes in before the change, whose index is that of the last entry. Having no synced
    // data differs from having synced an empty text, so even a new empty file counts as unsynced.
    _files.push_back({std::string(content), std::nullopt});
    Change({Kind::Create, {}, path.lexically_normal(), static_cast<int>(_files.size()) - 1});
}

void PowerCutFiles::Sync(const std::filesystem::path& path) {
    const std::scoped_lock guard(_guard);
    TakeStep(path);
    const Name* name = Find(path);
    if (!name) {
        Fail(std::errc::no_such_file_or_directory, path);
    }
    if (!name->IsFolder) {
        // This keeps the data alone; a new file's name still waits for a sync of its folder.
        _files[name->File].Synced = _files[name->File].Written;
        return;
    }
    // The changes of names in this folder reach the disk; those elsewhere wait for their own folders.
    const std::filesystem::path folder = path.lexically_normal();
    // Each change is replayed as it is filtered out, and those left keep their order. A rename
    // belongs to the folder of its new name: syncing /b puts a move from /a/x to /b/x on the disk,
    // syncing /a does not.
    std::erase_if(_unsynced, [&](const NameChange& change) {
        const bool isHere = change.To.parent_path() == folder;
        if (isHere) {
            Apply(_syncedNames, change);
        }
        return isHere;
    });
}

void PowerCutFiles::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::scoped_lock guard(_guard);
    TakeStep(to);
    const Name* source = Find(from);
    const Name* target = Find(to);
    if (!source) {
        Fail(std::errc::no_such_file_or_directory, from);
    }
    if (target && target->IsFolder &&
        std::ranges::any_of(_names, [&](const auto& name) { return IsBelow(name.first, to.lexically_normal()); })) {
        Fail(std::errc::directory_not_empty, to);
    }
    if (target && target->IsFolder != source->IsFolder) {
        Fail(source->IsFolder ? std::errc::not_a_directory : std::errc::is_a_directory, to);
    }
    Change({Kind::Rename, from.lexically_normal(), to.lexically_normal()});
}

void PowerCutFiles::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::scoped_lock guard(_guard);
    TakeStep(to);
    const Name* source = Find(from);
    if (!source || source->IsFolder) {
        Fail(std::errc::no_such_file_or_directory, from);
    }
    if (Find(to)) {
        Fail(std::errc::file_exists, to);
    }
    // Both names will share one data entry, so a later Write or Sync through either is seen
    // through the other.
    Change({Kind::Link, from.lexically_normal(), to.lexically_normal()});
}

void PowerCutFiles::Remove(const std::filesystem::path& path) {
    const std::scoped_lock guard(_guard);
    TakeStep(path);
    // Removing a missing name is no error, though it uses a step.
    if (Find(path)) {
        Change({Kind::Remove, {}, path.lexically_normal()});
    }
}

void PowerCutFiles::MakeFolders(const std::filesystem::path& folder) {
    const std::scoped_lock guard(_guard);
    TakeStep(folder);
    std::filesystem::path path;
    for (const std::filesystem::path& step : folder.lexically_normal()) {
        path /= step;
        const Name* name = Find(path);
        if (name && !name->IsFolder) {
            Fail(std::errc::not_a_directory, path);
        }
        if (!name) {
            // Written to both maps and never queued, so no cut can lose a folder made here.
            _names[path] = {true};
            _syncedNames[path] = {true};
        }
    }
}

void PowerCutFiles::CutPowerAfter(std::optional<int> steps) {
    const std::scoped_lock guard(_guard);
    _lastStep = steps ? std::optional<int64_t>(_steps + *steps) : std::nullopt;
}

int64_t PowerCutFiles::StepsTaken() const {
    const std::scoped_lock guard(_guard);
    return _steps;
}

int PowerCutFiles::UnsyncedNameChanges() const {
    const std::scoped_lock guard(_guard);
    return static_cast<int>(_unsynced.size());
}

void PowerCutFiles::Restore(int kept, Spoil spoil) {
    const std::scoped_lock guard(_guard);
    // A count above the number of waiting changes keeps them all; 0 keeps none.
    for (int change = 0; change < kept && change < static_cast<int>(_unsynced.size()); ++change) {
        Apply(_syncedNames, _unsynced[change]);
    }
    _unsynced.clear();
    _names = _syncedNames;
    for (Data& file : _files) {
        // A file synced once and then overwritten does not get its old text back: the new text is
        // spoilt, so "hello" cut short becomes "he". The result counts as synced, and a second cut
        // leaves it alone.
        if (file.Synced != file.Written) {
            const size_t size = file.Written.size();
            file.Written = spoil == Spoil::Empty   ? std::string()
                           : spoil == Spoil::Zeros ? std::string(size, '\0')
                                                   : file.Written.substr(0, size / 2);
            file.Synced = file.Written;
        }
    }
    _lastStep.reset();
}

PowerCutFiles::Picture PowerCutFiles::Take() const {
    const std::scoped_lock guard(_guard);
    return {_names, _syncedNames, _unsynced, _files};
}

void PowerCutFiles::GoBackTo(const Picture& picture) {
    const std::scoped_lock guard(_guard);
    _names = picture.AllNames;
    _syncedNames = picture.SyncedNames;
    _unsynced = picture.Unsynced;
    _files = picture.Files;
    // The power limit is lifted, but the count of steps is not wound back.
    _lastStep.reset();
}

}  // namespace cr
