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

}  // namespace

void LocalJsonProgressContainer::Initialize() {
    std::filesystem::create_directories(ProgressExtensions::SavePath());
}

void LocalJsonProgressContainer::Save(const std::string& key, const StoredRecord& data) {
    const std::filesystem::path path = PathOfKey(key);
    const Json json =
        ConfigJsonConverter(_configProvider->Get<ConfigDictionary>()).WriteRecord(data.Class(), data.Instance());
    try {
        ReplaceFile(path, json.Dump(Engine::Current().GetHost().IsDebugBuild()));
        _failing.erase(key);
    } catch (const std::system_error& error) {
        // The clock saves many times a second: a full disk is told once for each record, until it saves again.
        if (_failing.insert(key).second) {
            Log::Error(Format("{0} was not saved: {1}", key, error.what()));
        }
    }
}

bool LocalJsonProgressContainer::TryLoad(const std::string& key, const StoredRecord& record) {
    const std::filesystem::path path = PathOfKey(key);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return false;
    }
    ConfigJsonConverter converter(_configProvider->Get<ConfigDictionary>());
    try {
        const std::optional<std::string> text = ReadFile(path);
        Require(text.has_value(), "it cannot be read");
        const Json json = text->empty() ? Json() : Json::Parse(*text, path.string());
        if (!json.IsNull()) {
            Require(HoldsAFieldOf(json, record.Class()), "it holds none of the record's fields");
            converter.ReadRecord(json, record.Class(), record.Instance());
        }
        return !json.IsNull();
    } catch (const std::exception& error) {
        Log::Warning(Format("The save file {0} is damaged and was set aside: {1}", path.string(), error.what()));
        std::filesystem::rename(path, path.string() + ".damaged", ignored);
        return false;
    }
}

void LocalJsonProgressContainer::Flush() {
    FlushToDisk(ProgressExtensions::SavePath());
}

void LocalJsonProgressContainer::ClearFile(const std::string& key) {
    std::filesystem::remove(PathOfKey(key));
}

void LocalJsonProgressContainer::ClearCategory(const std::string& category) {
    std::filesystem::remove_all(PathOfKey(category, ""));
}

void LocalJsonProgressContainer::ClearAll() {
    if (!std::filesystem::exists(ProgressExtensions::SavePath())) {
        Log::Error("Save folder does not exists");
    }
    ProgressExtensions::Clear();
}

}  // namespace cr
