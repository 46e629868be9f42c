#include "economy/location/location_config.h"

#include "app/scenes/scene_config.h"
#include "economy/investor/investor_config.h"
#include "economy/wallet/start_resources.h"
#include "meta/heroes/hero_item.h"
#include "meta/shop/shop_config.h"
#include "scripting/tutorial/tutorial_config.h"
#include "ui/root/ui_root.h"
#include "world/areas/area_config.h"

namespace cr {

DESCRIBE(LocationConfig) {
    FIELD(Id).Required();
    FIELD(Index);
    FIELD(SceneConfig).Required();
    FIELD(UIRootPrefab).Required();
    FIELD(StartResources);
    FIELD(LocationTutorials);
    FIELD(PlayerAreaConfig);
    FIELD(InvestorConfig);
    FIELD(HeroesCollection);
    FIELD(ShopConfigs);
}

void LocationConfig::Validate() const {
    Require(!Id.Value.empty(), "A location needs an Id");
    // The game finds the location's unit as the one of its scene, so two would be ambiguous.
    Require(SceneConfig->AdditionalScenes.empty(), "A location has one scene, and " + AssetPath() + " has more");
}

}  // namespace cr
