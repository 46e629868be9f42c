/*
 * Matches the configured text against the asset name of each kind of place in turn; the comparison
 * is exact, and the first match is returned.
 */
#include "economy/business/workers/interactable_config_converter.h"

#include "engine/content/content.h"
#include "world/characters/interactables/interactable_config.h"

namespace cr {

DESCRIBE(InteractableConfigConverter) {
    FIELD(_configId).Column("InteractablesType");
}

const InteractableConfig* InteractableConfigConverter::ConvertGeneric() {
    for (const InteractableConfig* config : GameContent().All<InteractableConfig>()) {
        if (config->AssetName() == _configId) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace cr
