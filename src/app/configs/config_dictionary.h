#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/configs/config_base.h"

namespace cr {

// Every ConfigBase of the content, by its Guid. IConfigProvider::Get<ConfigDictionary> gives it.
class ConfigDictionary : public Asset {
    REFLECTED(ConfigDictionary, Asset)

public:
    // Null when no T has this identifier.
    template <class T = ConfigBase>
    const T* Find(std::string_view guid) const {
        return dynamic_cast<const T*>(FindFitting(guid, [](const Object& config) { return config.Is<T>(); }));
    }
    const ConfigBase* FindFitting(std::string_view guid, const std::function<bool(const Object&)>& fits) const;

    // Refuses a second config of one class with the same identifier.
    void Add(const ConfigBase& config);

private:
    std::multimap<std::string, const ConfigBase*, std::less<>> _configs;
};

}  // namespace cr
