/*
 * Checks that the collection has no null entry and no two configs of one exact class.
 */
#include "app/configs/config_collection.h"

#include <typeindex>
#include <unordered_set>

#include "engine/core/format.h"

namespace cr {

DESCRIBE(ConfigCollection) {
    FIELD(Configs);
}

void ConfigCollection::Validate() const {
    std::unordered_set<std::type_index> classes;
    for (const Asset* config : Configs) {
        // This comes first because typeid of a null pointer's target throws std::bad_typeid.
        Require(config, "The collection names a config that is not there");
        Require(classes.insert(typeid(*config)).second,
                Format("The collection holds two configs of the class {0}", config->GetType().Name()));
    }
}

}  // namespace cr
