/*
 * Gathers record changes into an ordered set, commits such a set to disk, and runs the commits on
 * a thread or on the caller's. Hand numbers and queues a set, WriteQueued merges the queue through
 * Gather and passes it to CommitChanges, and TakeProgress reports the outcome. One mutex covers
 * the queue, flags and progress, and is let go only for the disk work. A failure halts the writer
 * until Resume.
 */
#include "app/saves/save_writer.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/host/file_system.h"

namespace cr {

bool IsInCategory(const std::string& key, const std::string& category) {
    // "Shop/1" is in "Shop", while "Shop" and "Shopping/1" are not. The size test comes first so
    // that the index is in range.
    return key.size() > category.size() && key.starts_with(category) && key[category.size()] == '/';
}

void Gather(SaveChanges& changes, SaveChange change) {
    using Kind = SaveChange::Kind;
    switch (change.What) {
        case Kind::Write:
            for (SaveChange& gathered : changes) {
                if (gathered.What == Kind::Write && gathered.Key == change.Key) {
                    // Replacing in place is sound because removals drop the earlier writes they
                    // cover: a write still here stands after any removal of its key. Write A,
                    // write B, write A again gives the new A, then B.
                    gathered = std::move(change);
                    return;
                }
            }
            break;
        case Kind::Remove:
            std::erase_if(changes, [&](const SaveChange& gathered) {
                // A category removal with the same key is kept: it concerns the folder, not the
                // file beside it.
                return gathered.What != Kind::RemoveCategory && gathered.Key == change.Key;
            });
            break;
        case Kind::RemoveCategory:
            std::erase_if(changes, [&](const SaveChange& gathered) { return IsInCategory(gathered.Key, change.Key); });
            break;
    }
    changes.push_back(std::move(change));
}

const SaveChange* FindChange(const SaveChanges& changes, const std::string& key) {
    // Searches from the newest, since the last change that touches the key decides. The pointer
    // holds only until the set is changed.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (change->What == SaveChange::Kind::RemoveCategory ? IsInCategory(key, change->Key) : change->Key == key) {
            return &*change;
        }
    }
    return nullptr;
}

namespace {

std::filesystem::path PreviousOf(const std::filesystem::path& path) {
    return path.string() + std::string(PreviousVersionExtension);
}

// The file as it stands becomes the former version: a second name, so that the file itself is never missing.
void KeepPrevious(FileSystem& files, const std::filesystem::path& path) {
    const std::filesystem::path previous = PreviousOf(path);
    files.Remove(previous);
    // The later replacement renames a new file over the path, so this second name keeps the old
    // contents. Writing into the file in place would change both.
    files.Link(path, previous);
}

}  // namespace

void CommitChanges(FileSystem& files, const std::filesystem::path& folder, const SaveChanges& changes, bool isIndented,
                   std::vector<std::string>& setAside) {
    using Kind = SaveChange::Kind;
    const auto pathOf = [&](const SaveChange& change) {
        // The extension is appended, not replaced, as keys may hold dots: "Wallet.7" becomes
        // "Wallet.7.json".
        return change.What == Kind::RemoveCategory ? folder / change.Key : (folder / change.Key).concat(".json");
    };
    // The set must not be empty. A category removal is journaled even alone, because its folder
    // can hold many files.
    const bool isJournaled = changes.size() > 1 || changes.front().What == Kind::RemoveCategory;
    const std::filesystem::path journal = folder / SaveJournalName;
    if (isJournaled) {
        Json::Array entries;
        for (const SaveChange& change : changes) {
            switch (change.What) {
                case Kind::Write:
                    entries.push_back(Json::Members{{"Key", change.Key}, {"Record", change.Record}});
                    break;
                case Kind::Remove:
                    entries.push_back(Json::Members{{"Remove", change.Key}});
                    break;
                case Kind::RemoveCategory:
                    entries.push_back(Json::Members{{"RemoveCategory", change.Key}});
                    break;
            }
        }
        // Counted before the entries are moved into the journal's JSON, which would leave the
        // array empty.
        const auto count = static_cast<int64_t>(entries.size());
        // The commit takes effect here: a start that finds the journal finishes it.
        ReplaceDurably(files, journal, Json(Json::Members{{"Changes", std::move(entries)}, {"Count", count}}).Dump(),
                       &setAside);
    }
    // The folders whose names changed, to sync before the journal goes; ReplaceDurably syncs its own.
    std::set<std::filesystem::path> changed;
    for (const SaveChange& change : changes) {
        const std::filesystem::path path = pathOf(change);
        switch (change.What) {
            case Kind::Write:
                if (ClearTheWayForAFile(files, path, &setAside) == FileKind::File) {
                    KeepPrevious(files, path);
                }
                ReplaceDurably(files, path, change.Record.Dump(isIndented), &setAside);
                break;
            case Kind::Remove:
                files.Remove(path);
                // The former version goes too, or the removed record could be read back from it.
                files.Remove(PreviousOf(path));
                changed.insert(path.parent_path());
                break;
            case Kind::RemoveCategory:
                files.Remove(path);
                changed.insert(path.parent_path());
                break;
        }
    }
    for (const std::filesystem::path& changedFolder : changed) {
        // The folder may not exist: removing category "Shop" and then key "Shop/1" leaves both
        // changes in the set, with "Shop" already gone.
        if (files.KindOf(changedFolder) == FileKind::Folder) {
            files.Sync(changedFolder);
        }
    }
    if (isJournaled) {
        files.Remove(journal);
        // Syncs the journal's removal, so that it cannot reappear after a crash and put old
        // records over later ones.
        files.Sync(folder);
    }
}

SaveWriter::SaveWriter(FileSystem& files, std::filesystem::path folder,
                       std::optional<std::chrono::milliseconds> spacing)
    : _files(files), _folder(std::move(folder)), _spacing(spacing) {
    if (_spacing) {
        _thread = std::thread([this] { Run(); });
    }
}

SaveWriter::~SaveWriter() {
    if (!_thread.joinable()) {
        return;
    }
    {
        const std::scoped_lock guard(_guard);
        // Set under the guard, so that the thread cannot miss them between testing its condition
        // and going to sleep.
        _isStopping = true;
        _isHurried = true;
    }
    _changed.notify_all();
    _thread.join();
}

uint64_t SaveWriter::Hand(std::shared_ptr<const SaveChanges> changes, bool isIndented) {
    uint64_t number = 0;
    bool isFirst = false;
    {
        std::unique_lock guard(_guard);
        number = ++_handed;
        isFirst = _queue.empty();
        _queue.push_back({number, std::move(changes), isIndented});
        // Without a thread the caller does the writing here. While halted, sets only queue up,
        // until Resume drops them.
        if (!_spacing && !_isHalted) {
            WriteQueued(guard);
            return number;
        }
    }
    // A writer with sets queued already waits out its spacing, and need not be woken: most frames pass no word.
    if (isFirst) {
        _changed.notify_all();
    }
    return number;
}

SaveWriter::Progress SaveWriter::TakeProgress() {
    const std::scoped_lock guard(_guard);
    Progress progress = _progress;
    // Failures and set-aside names are reported once; CommittedThrough stays for the next call.
    _progress.Failure.reset();
    _progress.SetAside.clear();
    return progress;
}

void SaveWriter::Resume() {
    {
        const std::scoped_lock guard(_guard);
        _queue.clear();
        // Counts unwritten sets as done, so the caller must hand their changes again. If set 4
        // failed and 6 was the last handed, this reports 6 and the next set is 7.
        _progress.CommittedThrough = _handed;
        _isHalted = false;
    }
    _changed.notify_all();
}

void SaveWriter::WaitUntilDone() {
    std::unique_lock guard(_guard);
    _isHurried = true;
    _changed.notify_all();
    // A halted writer ends the wait too, as its queue would never empty.
    _changed.wait(guard, [&] { return _isHalted || (_queue.empty() && !_isWriting); });
    _isHurried = false;
}

void SaveWriter::WriteQueued(std::unique_lock<std::mutex>& guard) {
    SaveChanges changes;
    uint64_t through = 0;
    bool isIndented = false;
    for (const Handed& handed : _queue) {
        for (const SaveChange& change : *handed.Changes) {
            Gather(changes, change);
        }
        through = handed.Number;
        isIndented = handed.IsIndented;
    }
    // Emptied before the guard is let go, so sets handed during the write form the next commit. A
    // failed commit is not queued again.
    _queue.clear();
    _isWriting = true;
    guard.unlock();

    std::optional<std::string> failure;
    std::vector<std::string> setAside;
    // Sets without changes still count as committed, but CommitChanges needs at least one change.
    if (!changes.empty()) {
        try {
            CommitChanges(_files, _folder, changes, isIndented, setAside);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }

    guard.lock();
    _isWriting = false;
    _progress.SetAside.insert(_progress.SetAside.end(), setAside.begin(), setAside.end());
    if (failure) {
        _progress.Failure = failure;
        _isHalted = true;
    } else {
        _progress.CommittedThrough = through;
    }
    _changed.notify_all();
}

void SaveWriter::Run() {
    // Placed one spacing back, so that the first commit does not wait.
    auto lastCommit = std::chrono::steady_clock::now() - *_spacing;
    std::unique_lock guard(_guard);
    while (true) {
        _changed.wait(guard, [&] { return _isStopping || (!_isHalted && !_queue.empty()); });
        // Stopping alone does not end the loop: sets still queued are written first, unless the
        // writer is halted.
        if (_isHalted || _queue.empty()) {
            break;  // stopping
        }
        if (!_isHurried) {
            // Lets the frames of the spacing gather into one commit.
            _changed.wait_until(guard, lastCommit + *_spacing, [&] { return _isHurried; });
        }
        WriteQueued(guard);
        lastCommit = std::chrono::steady_clock::now();
    }
}

}  // namespace cr
