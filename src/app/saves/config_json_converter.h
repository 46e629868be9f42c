#pragma once

#include "engine/types/serialization.h"

namespace cr {

class ConfigDictionary;

// Reads and writes saved records. A config stands in them as its Guid, and one that is no longer there reads as none.
// No list or map of a save takes more than MaxSavedEntries: a longer one was edited by hand, and is read only so far.
class ConfigJsonConverter : public JsonReader, public JsonWriter {
public:
    static constexpr size_t MaxSavedEntries = 10'000;

    explicit ConfigJsonConverter(const ConfigDictionary& configDictionary) : _configDictionary(configDictionary) {}

private:
    size_t MaxEntries() const override { return MaxSavedEntries; }
    void OnEntriesLeftOut(const Json& json, size_t count) override;
    Object* ResolveAsset(const Json& json, const ReferenceType& type) override;
    Json WriteAsset(const Object& asset) override;
    std::string ClassNameOf(const std::string& typeText) override;
    std::string TypeText(const Type& type) override;

    const ConfigDictionary& _configDictionary;
};

}  // namespace cr
