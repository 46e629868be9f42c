/*
 * Supplies the save-specific parts of JSON reading and writing: configs as Guids, class names as
 * "$type" texts, and a record of what was lost. The flags are only ever raised, so they cover
 * everything one converter has read.
 */
#include "app/saves/config_json_converter.h"

#include "app/configs/config_dictionary.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace cr {

void ConfigJsonConverter::OnEntriesLeftOut(const Json& json, size_t count) {
    Log::Warning(Format("{0}: the last {1} entries were left out, as a save holds no more than {2} in one place",
                        json.Place(), count, MaxSavedEntries));
    _isSomethingLeftOut = true;
}

void ConfigJsonConverter::OnAbsentField(const Json& json, const Type& type, const Field& field, void*) {
    if (field.IsRequired) {
        _isFieldMissing = true;
        Log::Warning(
            Format("{0}: the {1} has no {2}, which reads as its default", json.Place(), type.Name(), field.Name));
    }
}

// An empty Guid means no config was set, so it reads as null without counting as a loss; an
// unknown one counts.
Object* ConfigJsonConverter::ResolveAsset(const Json& json, const ReferenceType& type) {
    Object* config = ObjectOf(
        _configDictionary.FindFitting(json.AsString(), [&](const Object& config) { return type.Fits(config); }));
    _isSomethingLeftOut = _isSomethingLeftOut || (!config && !json.AsString().empty());
    return config;
}

Json ConfigJsonConverter::WriteAsset(const Object& asset) {
    const auto* config = asset.As<ConfigBase>();
    if (!config) {
        throw Error(asset.ToString() + " cannot be saved: it is no ConfigBase");
    }
    return config->Guid.Value;
}

// A "$type" is the full name of a class and that of its module: "cr.Wallet+Entry, CopperRow".
std::string ConfigJsonConverter::TypeText(const Type& type) {
    return "cr." + ReplaceAll(type.Name(), "::", "+") + ", CopperRow";
}

// "cr.Wallet+Entry, CopperRow" is cut at the comma, then after the last dot, and gives
// "Wallet::Entry". Namespace and module are not checked.
std::string ConfigJsonConverter::ClassNameOf(const std::string& typeText) {
    const std::string fullName = SplitText(typeText, ',').front();
    return ReplaceAll(SplitText(fullName, '.').back(), "+", "::");
}

}  // namespace cr
