#include "app/saves/local_json_progress_container.h"

#include "app/configs/config_dictionary.h"
#include "app/configs/i_config_provider.h"
#include "app/saves/config_json_converter.h"
#include "app/saves/progress_utility.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"
#include "engine/host/files.h"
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
    return ProgressExtensions::SavePath() / LocalJsonProgressContainer::JournalName;
}

bool IsInCategory(const std::string& key, const std::string& category) {
    return key.size() > category.size() && key.starts_with(category) && key[category.size()] == '/';
}

// A record read with something left out is written back without it: the file as it was stays beside it.
void KeepAsItWas(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path kept = path.string() + ".kept";
    try {
        ReplaceFile(kept, text);
        Log::Warning(Format("The save file {0} held what the game cannot keep; it is kept as it was in {1}",
                            path.string(), kept.filename().string()));
    } catch (const std::system_error& error) {
        Log::Warning(Format("The save file {0} held what the game cannot keep, and cannot be kept as it was: {1}",
                            path.string(), error.code().message()));
    }
}

double Now() {
    return Engine::Current().Time().UnscaledNow;
}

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

LocalJsonProgressContainer::LocalJsonProgressContainer() {
    Engine::Current().System<CommitAtFrameEnd>().Container = this;
}

LocalJsonProgressContainer::~LocalJsonProgressContainer() {
    if (Engine::Exists()) {
        Engine::Current().System<CommitAtFrameEnd>().Container = nullptr;
    }
}

void LocalJsonProgressContainer::Initialize() {
    try {
        MakeFolders(ProgressExtensions::SavePath());
    } catch (const std::system_error& error) {
        Log::Error(Format("The save folder cannot be made: {0}", error.code().message()));
        _failedAt = Now();
    }
    ApplyJournal();
}

void LocalJsonProgressContainer::ApplyJournal() {
    const std::filesystem::path path = JournalPath();
    std::error_code ignored;
    std::filesystem::remove(path.string() + ".tmp", ignored);
    if (!std::filesystem::exists(path, ignored)) {
        return;
    }
    std::vector<Change> changes;
    try {
        const std::optional<std::string> text = ReadFile(path);
        Require(text.has_value(), "it cannot be read");
        const Json json = Json::Parse(*text);
        const Json::Array& entries = json.At("Changes").AsArray();
        Require(json.At("Count").AsInteger() == static_cast<int64_t>(entries.size()), "it is cut short");
        for (const Json& entry : entries) {
            Change change;
            if (const Json* key = entry.Find("Key")) {
                change.Key = key->AsString();
                change.Record = entry.At("Record");
                Require(change.Record.IsObject(), "a record is no object");
            } else if (const Json* removed = entry.Find("Remove")) {
                change = {ChangeKind::Remove, removed->AsString()};
            } else {
                change = {ChangeKind::RemoveCategory, entry.At("RemoveCategory").AsString()};
            }
            PathOfKey(change.Key);
            changes.push_back(std::move(change));
        }
    } catch (const std::exception& error) {
        // Only a journal that was renamed into place whole counts; anything else never took effect.
        Log::Warning(Format("The unfinished save {0} is dropped: {1}", path.string(), error.what()));
        std::filesystem::remove(path, ignored);
        return;
    }
    for (Change& change : changes) {
        Stage(std::move(change));
    }
    // On a disk that refuses it, the changes wait here, and loads read them from here.
    TryCommit();
}

void LocalJsonProgressContainer::Stage(Change change) {
    PathOfKey(change.Key);
    switch (change.Kind) {
        case ChangeKind::Write:
            for (Change& staged : _staged) {
                if (staged.Kind == ChangeKind::Write && staged.Key == change.Key) {
                    staged = std::move(change);
                    return;
                }
            }
            break;
        case ChangeKind::Remove:
            std::erase_if(_staged, [&](const Change& staged) {
                return staged.Kind != ChangeKind::RemoveCategory && staged.Key == change.Key;
            });
            break;
        case ChangeKind::RemoveCategory:
            // The key named like the category is a file beside its folder, and stays.
            std::erase_if(_staged, [&](const Change& staged) { return IsInCategory(staged.Key, change.Key); });
            break;
    }
    _staged.push_back(std::move(change));
}

const LocalJsonProgressContainer::Change* LocalJsonProgressContainer::FindStaged(const std::string& key) const {
    for (auto change = _staged.rbegin(); change != _staged.rend(); ++change) {
        if (change->Kind == ChangeKind::RemoveCategory ? IsInCategory(key, change->Key) : change->Key == key) {
            return &*change;
        }
    }
    return nullptr;
}

void LocalJsonProgressContainer::Save(const std::string& key, const StoredRecord& data) {
    PathOfKey(key);
    // As it stands now: a change made after this, while saves are off, is not saved with it.
    Json json =
        ConfigJsonConverter(_configProvider->Get<ConfigDictionary>()).WriteRecord(data.Class(), data.Instance());
    Stage({ChangeKind::Write, key, std::move(json)});
}

void LocalJsonProgressContainer::ClearFile(const std::string& key) {
    Stage({ChangeKind::Remove, key});
}

void LocalJsonProgressContainer::ClearCategory(const std::string& category) {
    Stage({ChangeKind::RemoveCategory, category});
}

bool LocalJsonProgressContainer::TryLoad(const std::string& key, const StoredRecord& record) {
    const std::filesystem::path path = PathOfKey(key);
    ConfigJsonConverter converter(_configProvider->Get<ConfigDictionary>());
    if (const Change* staged = FindStaged(key)) {
        if (staged->Kind != ChangeKind::Write) {
            return false;
        }
        try {
            converter.ReadRecord(staged->Record, record.Class(), record.Instance());
            return true;
        } catch (const std::exception& error) {
            Log::Warning(Format("The unsaved record {0} cannot be read: {1}", key, error.what()));
            return false;
        }
    }
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return false;
    }
    try {
        const std::optional<std::string> text = ReadFile(path);
        Require(text.has_value(), "it cannot be read");
        const Json json = text->empty() ? Json() : Json::Parse(*text, path.string());
        if (!json.IsNull()) {
            Require(HoldsAFieldOf(json, record.Class()), "it holds none of the record's fields");
            converter.ReadRecord(json, record.Class(), record.Instance());
            if (converter.LeftSomethingOut()) {
                KeepAsItWas(path, *text);
            }
            // Written back as read, so that the next start finds nothing to mend.
            if (converter.Mended() && !FindStaged(key)) {
                Stage({ChangeKind::Write, key, converter.WriteRecord(record.Class(), record.Instance())});
            }
        }
        return !json.IsNull();
    } catch (const std::exception& error) {
        Log::Warning(Format("The save file {0} is damaged and was set aside: {1}", path.string(), error.what()));
        try {
            SetAside(path);
        } catch (const std::system_error&) {
            // On a disk that refuses changes it stays, and is found damaged again at the next start.
        }
        return false;
    }
}

void LocalJsonProgressContainer::Commit() {
    if (!_staged.empty() && (!_failedAt || Now() - *_failedAt >= RetryWait)) {
        TryCommit();
    }
}

void LocalJsonProgressContainer::Flush() {
    if (!_staged.empty()) {
        TryCommit();
    }
    if (!_failedAt) {
        FlushToDisk(ProgressExtensions::SavePath());
    }
}

bool LocalJsonProgressContainer::TryCommit() {
    struct Step {
        ChangeKind Kind;
        std::filesystem::path Path;
        std::string Text;
    };
    const bool isIndented = Engine::Current().GetHost().IsDebugBuild();
    std::vector<Step> steps;
    Json::Array journal;
    const bool isJournaled = _staged.size() > 1 || _staged.front().Kind == ChangeKind::RemoveCategory;
    for (const Change& change : _staged) {
        if (change.Kind != ChangeKind::Write) {
            const bool isFile = change.Kind == ChangeKind::Remove;
            steps.push_back({change.Kind, PathOfKey(change.Key, isFile ? ".json" : "")});
            journal.push_back(Json::Members{{isFile ? "Remove" : "RemoveCategory", change.Key}});
            continue;
        }
        steps.push_back({ChangeKind::Write, PathOfKey(change.Key), change.Record.Dump(isIndented)});
        if (isJournaled) {
            journal.push_back(Json::Members{{"Key", change.Key}, {"Record", change.Record}});
        }
    }
    try {
        if (isJournaled) {
            const int64_t count = static_cast<int64_t>(journal.size());
            ReplaceFile(JournalPath(), Json(Json::Members{{"Changes", std::move(journal)}, {"Count", count}}).Dump());
        }
        for (const Step& step : steps) {
            switch (step.Kind) {
                case ChangeKind::Write:
                    ReplaceFile(step.Path, step.Text);
                    break;
                case ChangeKind::Remove:
                case ChangeKind::RemoveCategory:
                    RemoveFiles(step.Path);
                    break;
            }
        }
        if (isJournaled) {
            RemoveFiles(JournalPath());
        }
    } catch (const std::exception& error) {
        // The disk is full or read-only: told once, until a commit succeeds.
        if (!_failedAt) {
            const std::string what = _staged.size() == 1
                                         ? _staged.front().Key + " was"
                                         : Format("{0} and {1} more were", _staged.front().Key, _staged.size() - 1);
            Log::Error(Format("{0} not saved: {1}", what, error.what()));
        }
        _failedAt = Now();
        return false;
    }
    if (_failedAt) {
        Log::Info("Progress is saved again");
        _failedAt.reset();
    }
    _staged.clear();
    return true;
}

void LocalJsonProgressContainer::ClearAll() {
    _staged.clear();
    if (!std::filesystem::exists(ProgressExtensions::SavePath())) {
        Log::Error("Save folder does not exists");
    }
    std::error_code error;
    std::filesystem::remove_all(ProgressExtensions::SavePath(), error);
    if (error) {
        Log::Error(Format("The saves cannot be cleared: {0}", error.message()));
    }
}

}  // namespace cr
