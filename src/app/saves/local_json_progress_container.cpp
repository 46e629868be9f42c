#include "app/saves/local_json_progress_container.h"

#include "app/configs/config_dictionary.h"
#include "app/configs/i_config_provider.h"
#include "app/saves/config_json_converter.h"
#include "app/saves/progress_utility.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"
#include "engine/host/file_system.h"
#include "engine/host/host.h"

namespace cr {

namespace {

// A disk that refused a commit is tried again after this many seconds, and at every pause and quit.
constexpr double RetryWait = 2;

std::filesystem::path PathOfKey(const std::string& key, std::string_view extension = ".json") {
    for (const std::string& step : SplitText(key, '/')) {
        if (step.empty() || step == "." || step == ".." || step.find('\0') != std::string::npos) {
            throw Error(Format("\"{0}\" cannot be a save key", key));
        }
    }
    return (ProgressExtensions::SavePath() / key).concat(extension);
}

// The game writes every field of a record. An object that holds none of them is some other file, or one emptied by
// hand: reading it as a record with nothing in it would lose all that the record held.
bool HoldsAFieldOf(const Json& json, const Type& type) {
    return type.Fields().empty() || !json.IsObject() ||
           std::ranges::any_of(json.AsObject(),
                               [&](const Json::Member& member) { return type.FindField(member.first); });
}

std::filesystem::path JournalPath() {
    return ProgressExtensions::SavePath() / SaveJournalName;
}

double Now() {
    return Engine::Current().Time().UnscaledNow;
}

Host& TheHost() {
    return Engine::Current().GetHost();
}

// A record read with something left out is written back without it: the file as it was stays beside it.
void KeepAsItWas(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path kept = path.string() + ".kept";
    try {
        ReplaceDurably(TheHost().Files(), kept, text);
        Log::Warning(Format("The save file {0} held what the game cannot keep; it is kept as it was in {1}",
                            path.string(), kept.filename().string()));
    } catch (const std::system_error& error) {
        Log::Warning(Format("The save file {0} held what the game cannot keep, and cannot be kept as it was: {1}",
                            path.string(), error.code().message()));
    }
}

// A commit behind the frames waits this long for more frames to join it: a power cut loses at most this and the
// writing.
constexpr std::chrono::milliseconds CommitSpacing{250};

// Commits what the frame gathered once everything else in it has run.
class CommitAtFrameEnd : public EngineSystem {
public:
    IProgressContainer* Container = nullptr;

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::End && Container) {
            Container->Commit();
        }
    }
};

}  // namespace

LocalJsonProgressContainer::LocalJsonProgressContainer()
    : _writer(std::make_unique<SaveWriter>(TheHost().Files(), ProgressExtensions::SavePath(),
                                           TheHost().WaitsForSaves() ? std::nullopt : std::optional(CommitSpacing))) {
    Engine::Current().System<CommitAtFrameEnd>().Container = this;
}

LocalJsonProgressContainer::~LocalJsonProgressContainer() {
    _writer.reset();
    if (Engine::Exists()) {
        Engine::Current().System<CommitAtFrameEnd>().Container = nullptr;
    }
}

void LocalJsonProgressContainer::Initialize() {
    FileSystem& files = TheHost().Files();
    const std::filesystem::path folder = ProgressExtensions::SavePath();
    try {
        if (const FileKind kind = files.KindOf(folder); kind == FileKind::File || kind == FileKind::Other) {
            SetAsideDurably(files, folder);
            Log::Warning(Format("{0} was no folder, and was set aside", folder.string()));
        }
        files.MakeFolders(folder);
    } catch (const std::system_error& error) {
        Log::Error(Format("The save folder cannot be made: {0}", error.code().message()));
        _failedAt = Now();
    }
    ApplyJournal();
}

void LocalJsonProgressContainer::ApplyJournal() {
    FileSystem& files = TheHost().Files();
    const std::filesystem::path path = JournalPath();
    const std::filesystem::path draft = path.string() + ".tmp";
    try {
        // A draft never took effect. Anything else in its place, or in the journal's, is none of ours.
        if (files.KindOf(draft) == FileKind::File) {
            files.Remove(draft);
        }
        for (const std::filesystem::path& place : {draft, path}) {
            std::vector<std::string> setAside;
            ClearTheWayForAFile(files, place, &setAside);
            for (const std::string& name : setAside) {
                Log::Warning(Format("{0} was no file, and was set aside", name));
            }
        }
    } catch (const std::system_error& error) {
        Log::Warning(Format("The place of the save journal cannot be cleared: {0}", error.what()));
    }
    if (files.KindOf(path) != FileKind::File) {
        return;
    }
    SaveChanges changes;
    try {
        const std::optional<std::string> text = files.Read(path);
        Require(text.has_value(), "it cannot be read");
        const Json json = Json::Parse(*text);
        const Json::Array& entries = json.At("Changes").AsArray();
        Require(json.At("Count").AsInteger() == static_cast<int64_t>(entries.size()), "it is cut short");
        for (const Json& entry : entries) {
            SaveChange change;
            if (const Json* key = entry.Find("Key")) {
                change.Key = key->AsString();
                change.Record = entry.At("Record");
                Require(change.Record.IsObject(), "a record is no object");
            } else if (const Json* removed = entry.Find("Remove")) {
                change = {SaveChange::Kind::Remove, removed->AsString()};
            } else {
                change = {SaveChange::Kind::RemoveCategory, entry.At("RemoveCategory").AsString()};
            }
            PathOfKey(change.Key);
            changes.push_back(std::move(change));
        }
    } catch (const std::exception& error) {
        // Only a journal that was renamed into place whole counts; anything else never took effect.
        Log::Warning(Format("The unfinished save {0} is dropped: {1}", path.string(), error.what()));
        try {
            files.Remove(path);
        } catch (const std::system_error&) {
        }
        return;
    }
    if (changes.empty()) {
        try {
            files.Remove(path);
        } catch (const std::system_error&) {
        }
        return;
    }
    for (SaveChange& change : changes) {
        Stage(std::move(change));
    }
    // On a disk that refuses it, the changes wait here, and loads read them from here.
    Hand();
    _writer->WaitUntilDone();
    ReadProgress();
}

void LocalJsonProgressContainer::Stage(SaveChange change) {
    PathOfKey(change.Key);
    Gather(_staged, std::move(change));
}

const SaveChange* LocalJsonProgressContainer::FindPending(const std::string& key) const {
    if (const SaveChange* change = FindChange(_staged, key)) {
        return change;
    }
    for (auto handed = _handed.rbegin(); handed != _handed.rend(); ++handed) {
        if (const SaveChange* change = FindChange(*handed->Changes, key)) {
            return change;
        }
    }
    return nullptr;
}

void LocalJsonProgressContainer::Save(const std::string& key, const StoredRecord& data) {
    PathOfKey(key);
    // As it stands now: a change made after this, while saves are off, is not saved with it.
    Json json =
        ConfigJsonConverter(_configProvider->Get<ConfigDictionary>()).WriteRecord(data.Class(), data.Instance());
    Stage({SaveChange::Kind::Write, key, std::move(json)});
}

void LocalJsonProgressContainer::ClearFile(const std::string& key) {
    Stage({SaveChange::Kind::Remove, key});
}

void LocalJsonProgressContainer::ClearCategory(const std::string& category) {
    Stage({SaveChange::Kind::RemoveCategory, category});
}

std::string LocalJsonProgressContainer::ReadWhole(const std::filesystem::path& path, const StoredRecord& record,
                                                  ConfigJsonConverter& converter, Json& json) {
    std::optional<std::string> text = TheHost().Files().Read(path);
    Require(text.has_value(), "it cannot be read");
    // What a power cut leaves of a file whose data never reached the disk.
    Require(!text->empty(), "it is empty");
    Require(text->find('\0') == std::string::npos, "it holds zeros");
    json = Json::Parse(*text, path.string());
    Require(HoldsAFieldOf(json, record.Class()), "it holds none of the record's fields");
    converter.ReadRecord(json, record.Class(), record.Instance());
    return std::move(*text);
}

bool LocalJsonProgressContainer::TryLoad(const std::string& key, const StoredRecord& record) {
    const std::filesystem::path path = PathOfKey(key);
    if (const SaveChange* pending = FindPending(key)) {
        if (pending->What != SaveChange::Kind::Write) {
            return false;
        }
        try {
            ConfigJsonConverter(_configProvider->Get<ConfigDictionary>())
                .ReadRecord(pending->Record, record.Class(), record.Instance());
            return true;
        } catch (const std::exception& error) {
            Log::Warning(Format("The unsaved record {0} cannot be read: {1}", key, error.what()));
            return false;
        }
    }
    FileSystem& files = TheHost().Files();
    if (files.KindOf(path) == FileKind::Missing) {
        return false;
    }
    Json json;
    try {
        ConfigJsonConverter converter(_configProvider->Get<ConfigDictionary>());
        const std::string text = ReadWhole(path, record, converter, json);
        if (converter.LeftSomethingOut()) {
            KeepAsItWas(path, text);
        }
        // Written back as read, so that the next start finds nothing to mend.
        if (converter.Mended() && !FindPending(key)) {
            Stage({SaveChange::Kind::Write, key, converter.WriteRecord(record.Class(), record.Instance())});
        }
        return true;
    } catch (const std::exception& error) {
        try {
            SetAsideDurably(files, path);
        } catch (const std::system_error&) {
            // On a disk that refuses changes it stays, and is found damaged again at the next start.
        }
        // The former version is the last state of the record that is known whole; it is written back at once.
        const std::filesystem::path previous = path.string() + std::string(PreviousVersionExtension);
        try {
            Require(files.KindOf(previous) == FileKind::File, "no former version of it is kept");
            ConfigJsonConverter converter(_configProvider->Get<ConfigDictionary>());
            ReadWhole(previous, record, converter, json);
        } catch (const std::exception& former) {
            Log::Warning(Format("The save file {0} is damaged and was set aside: {1}. The record starts anew, as {2}",
                                path.string(), error.what(), former.what()));
            return false;
        }
        Log::Warning(Format("The save file {0} is damaged and was set aside: {1}. Its former version is read instead",
                            path.string(), error.what()));
        Stage({SaveChange::Kind::Write, key, std::move(json)});
        return true;
    }
}

void LocalJsonProgressContainer::Hand() {
    auto changes = std::make_shared<const SaveChanges>(std::move(_staged));
    _staged.clear();
    const uint64_t number = _writer->Hand(changes, TheHost().IsDebugBuild());
    _handed.push_back({number, std::move(changes)});
    if (_failedAt && !_retry) {
        _retry = number;
    }
}

void LocalJsonProgressContainer::ReadProgress() {
    SaveWriter::Progress progress = _writer->TakeProgress();
    for (const std::string& name : progress.SetAside) {
        Log::Warning(Format("{0} stood where a save must go, and was set aside", name));
    }
    while (!_handed.empty() && _handed.front().Number <= progress.CommittedThrough) {
        _handed.pop_front();
    }
    if (progress.Failure) {
        // Everything that the writer did not write is gathered here again, in the order made, to be tried again.
        SaveChanges all;
        for (const HandedSet& handed : _handed) {
            for (const SaveChange& change : *handed.Changes) {
                Gather(all, change);
            }
        }
        for (SaveChange& change : _staged) {
            Gather(all, std::move(change));
        }
        _staged = std::move(all);
        _handed.clear();
        _writer->Resume();
        _retry = 0;
        // The disk is full or read-only: told once, until a commit succeeds.
        if (!_failedAt) {
            const std::string what = _staged.size() == 1
                                         ? _staged.front().Key + " was"
                                         : Format("{0} and {1} more were", _staged.front().Key, _staged.size() - 1);
            Log::Error(Format("{0} not saved: {1}", what, *progress.Failure));
        }
        _failedAt = Now();
    } else if (_retry && progress.CommittedThrough >= _retry) {
        Log::Info("Progress is saved again");
        _failedAt.reset();
        _retry = 0;
    }
}

void LocalJsonProgressContainer::Commit() {
    ReadProgress();
    if (!_staged.empty() && (!_failedAt || Now() - *_failedAt >= RetryWait)) {
        Hand();
        if (TheHost().WaitsForSaves()) {
            ReadProgress();
        }
    }
}

void LocalJsonProgressContainer::Flush() {
    ReadProgress();
    if (!_staged.empty()) {
        Hand();
    }
    _writer->WaitUntilDone();
    ReadProgress();
}

void LocalJsonProgressContainer::ClearAll() {
    _staged.clear();
    _writer->WaitUntilDone();
    _writer->TakeProgress();
    _writer->Resume();
    _handed.clear();
    FileSystem& files = TheHost().Files();
    if (files.KindOf(ProgressExtensions::SavePath()) == FileKind::Missing) {
        Log::Error("Save folder does not exists");
    }
    try {
        files.Remove(ProgressExtensions::SavePath());
    } catch (const std::system_error& error) {
        Log::Error(Format("The saves cannot be cleared: {0}", error.code().message()));
    }
}

}  // namespace cr
