#pragma once

#include "engine/types/serialization.h"

namespace cr {

class ConfigDictionary;

// Reads and writes saved records. A config stands in them as its Guid, and one that is no longer there reads as none.
class ConfigJsonConverter : public JsonReader, public JsonWriter {
public:
    explicit ConfigJsonConverter(const ConfigDictionary& configDictionary) : _configDictionary(configDictionary) {}

private:
    Object* ResolveAsset(const Json& json, const ReferenceType& type) override;
    Json WriteAsset(const Object& asset) override;
    std::string ClassNameOf(const std::string& typeText) override;
    std::string TypeText(const Type& type) override;

    const ConfigDictionary& _configDictionary;
};

}  // namespace cr
