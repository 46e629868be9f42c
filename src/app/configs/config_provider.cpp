/*
 * Serves configs by exact class from a map that OnInjected fills with the dictionary and the
 * collection's entries. GetByClass reads the map first and searches the whole content only when
 * there is no collection.
 */
#include "app/configs/config_provider.h"

#include "app/configs/config_collection.h"
#include "engine/core/format.h"
#include "engine/frame/engine.h"

namespace cr {

void ConfigProvider::OnInjected() {
    // Starting empty lets this run again: Add would throw on meeting its own earlier entries.
    _dictionary = {};
    for (const ConfigBase* config : GameContent().All<ConfigBase>()) {
        _dictionary.Add(*config);
    }
    _configs = {{typeid(ConfigDictionary), &_dictionary}};
    _collection = GameContent().Find<ConfigCollection>(ConfigCollection::ResourceName);
    if (_collection) {
        for (const Asset* config : _collection->Configs) {
            _configs.emplace(typeid(*config), config);
        }
    }
}

Task<> ConfigProvider::Initialize(ProgressSink progress) {
    progress(1);  // the collection came with the content
    return {};
}

const Asset& ConfigProvider::GetByClass(const std::type_info& type) const {
    if (const auto known = _configs.find(type); known != _configs.end()) {
        return *known->second;
    }
    // With a collection, a class it lacks is an error, even if the content has such an asset.
    Require(!_collection, Format("The config collection has no {0}", ClassName(type)));
    // Content without a collection, such as a test's own, has each config found among all of its assets.
    std::vector<Asset*> found = GameContent().All<Asset>();
    // A derived class does not count as a match.
    std::erase_if(found, [&](const Asset* asset) { return typeid(*asset) != type; });
    Require(found.size() == 1, Format("The content must have one {0}, and has {1}", ClassName(type), found.size()));
    // Kept in the mutable map, so the search is made once for each class found.
    return *(_configs[type] = found.front());
}

}  // namespace cr
