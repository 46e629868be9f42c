#pragma once

#include "engine/types/serialization.h"

namespace cr {

class ConfigDictionary;

// Reads and writes saved records. A config stands in them as its Guid, and one that is no longer there reads as none.
// No list or map of a save takes more than MaxSavedEntries: a longer one was edited by hand, and is read only so far.
// A required field that a record lacks reads as its default, with a warning.
class ConfigJsonConverter : public JsonReader, public JsonWriter {
public:
    // Far more than play makes: the longest lists, the offers bought and the items held, take one entry a purchase or
    // a car, and stay in the tens.
    static constexpr size_t MaxSavedEntries = 1'000;

    explicit ConfigJsonConverter(const ConfigDictionary& configDictionary) : _configDictionary(configDictionary) {}

    // Whether what was read left something of the JSON out: entries past the limit, or configs that the game does not
    // have. Written back, the record would lose them for good, so the file as it was is worth keeping.
    bool LeftSomethingOut() const { return _isSomethingLeftOut; }
    // Whether the record read differs from its JSON: something was left out, or a required field was missing.
    bool Mended() const { return _isSomethingLeftOut || _isFieldMissing; }

private:
    size_t MaxEntries() const override { return MaxSavedEntries; }
    void OnEntriesLeftOut(const Json& json, size_t count) override;
    void OnAbsentField(const Json& json, const Type& type, const Field& field, void* value) override;
    Object* ResolveAsset(const Json& json, const ReferenceType& type) override;
    Json WriteAsset(const Object& asset) override;
    std::string ClassNameOf(const std::string& typeText) override;
    std::string TypeText(const Type& type) override;

    const ConfigDictionary& _configDictionary;
    bool _isSomethingLeftOut = false;
    bool _isFieldMissing = false;
};

}  // namespace cr
