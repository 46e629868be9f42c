#pragma once

#include <typeindex>
#include <unordered_map>

#include "app/configs/config_dictionary.h"
#include "app/configs/i_config_provider.h"
#include "app/startup/i_initializable.h"

namespace cr {

class ConfigCollection;

// Finds configs by their exact class in the content's ConfigCollection. Bind it after the content has loaded.
class ConfigProvider : public Object, public IConfigProvider, public IInitializableAsync {
public:
    // Throws ContentError for two configs that a save could not tell apart.
    void OnInjected() override;
    Task<> Initialize(ProgressSink progress) override;

private:
    const Asset& GetByClass(const std::type_info& type) const override;

    ConfigDictionary _dictionary;
    const ConfigCollection* _collection = nullptr;
    mutable std::unordered_map<std::type_index, const Asset*> _configs;
};

}  // namespace cr
