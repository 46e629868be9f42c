/*
 * Keeps configs by Guid, where configs of different classes may share one and the caller's
 * predicate picks among them.
 */
#include "app/configs/config_dictionary.h"

#include "engine/core/format.h"

namespace cr {

DESCRIBE(ConfigDictionary) {}

const ConfigBase* ConfigDictionary::FindFitting(std::string_view guid,
                                                const std::function<bool(const Object&)>& fits) const {
    for (auto [entry, end] = _configs.equal_range(guid); entry != end; ++entry) {
        if (fits(*entry->second)) {
            return entry->second;
        }
    }
    return nullptr;
}

void ConfigDictionary::Add(const ConfigBase& config) {
    // Only the exact class counts: a base and a derived config may share a Guid, and a lookup by
    // the base then gives the one added first.
    const auto isSameClass = [&](const Object& other) { return typeid(other) == typeid(config); };
    if (const ConfigBase* twin = FindFitting(config.Guid.Value, isSameClass)) {
        throw ContentError(Format("{0} and {1} have the same Guid \"{2}\"", *twin, config, config.Guid));
    }
    _configs.emplace(config.Guid.Value, &config);
}

}  // namespace cr
