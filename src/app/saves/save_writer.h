#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/json.h"

namespace cr {

class FileSystem;

// One change to the saved records, as the game made it.
struct SaveChange {
    enum class Kind { Write, Remove, RemoveCategory };

    Kind What = Kind::Write;
    std::string Key;
    Json Record;  // as it was when saved
};
using SaveChanges = std::vector<SaveChange>;

// Adds a change to those gathered: a later write of a key takes the place of the earlier, a removal drops the writes
// that it undoes, and the rest keep their order.
void Gather(SaveChanges& changes, SaveChange change);
// The change among those gathered that decides what the key reads as, if any.
const SaveChange* FindChange(const SaveChanges& changes, const std::string& key);
// Whether a key lies in a category's folder. The key named like the category is a file beside it.
bool IsInCategory(const std::string& key, const std::string& category);

// Writes the changes to the records of the folder as one commit: a change of one file is its draft renamed over it;
// one of more is first written whole to the journal, which the files then follow and which is removed once they are on
// the disk. Each file written keeps its former version beside it as "<name>.previous", and everything is synced
// before the commit counts. Throws std::system_error when the disk refuses; what stood in a file's place and was set
// aside is said in `setAside`.
void CommitChanges(FileSystem& files, const std::filesystem::path& folder, const SaveChanges& changes, bool isIndented,
                   std::vector<std::string>& setAside);

// The journal of a commit of several files, in the folder of the records.
constexpr std::string_view SaveJournalName = "changes.journal";
// The former version of a record's file, kept beside it for a file that a failing disk spoils.
constexpr std::string_view PreviousVersionExtension = ".previous";

// Commits the change sets that the game hands it on a thread of its own, so that no frame waits for the disk. The sets
// that queue up while it writes are gathered into one commit, at most one commit in each `spacing`. It touches no game
// state and logs nothing: the game's thread reads what happened with TakeProgress. After a failed commit it takes no
// set more until Resume, so that the game can gather all it had handed and try again in order. Without a spacing it
// has no thread, and writes each set as it is handed, so that a run goes the same way each time.
class SaveWriter {
public:
    struct Progress {
        uint64_t CommittedThrough = 0;  // every set up to this number is on the disk
        std::optional<std::string> Failure;
        std::vector<std::string> SetAside;
    };

    SaveWriter(FileSystem& files, std::filesystem::path folder, std::optional<std::chrono::milliseconds> spacing);
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    // Writes what is queued, unless a commit failed.
    ~SaveWriter();

    // Queues the set and returns its number, which counts from 1. The commit that holds it is indented as the last set
    // in it asks.
    uint64_t Hand(std::shared_ptr<const SaveChanges> changes, bool isIndented);
    Progress TakeProgress();
    // After a failure: drops every set that it was given and had not written, and counts them as done.
    void Resume();
    // Commits what is queued at once, and waits until it is written or refused.
    void WaitUntilDone();

private:
    void Run();
    // Commits all that is queued as one; called with the guard held, which it lets go while it writes.
    void WriteQueued(std::unique_lock<std::mutex>& guard);

    FileSystem& _files;
    const std::filesystem::path _folder;
    const std::optional<std::chrono::milliseconds> _spacing;

    std::mutex _guard;
    std::condition_variable _changed;
    struct Handed {
        uint64_t Number = 0;
        std::shared_ptr<const SaveChanges> Changes;
        bool IsIndented = false;
    };
    std::deque<Handed> _queue;
    uint64_t _handed = 0;
    bool _isWriting = false;
    bool _isHalted = false;  // from a failure until Resume
    bool _isHurried = false;
    bool _isStopping = false;
    Progress _progress;
    std::thread _thread;
};

}  // namespace cr
