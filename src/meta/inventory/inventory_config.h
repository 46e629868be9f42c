#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cr {

class BoosterItemConfig;
class HeroTokenItemConfig;
class InventoryItemConfig;

// Every item config of the game, in order. The heroes look for their tokens here.
class InventoryConfig : public Asset {
    REFLECTED(InventoryConfig, Asset)

public:
    std::vector<const InventoryItemConfig*> InventoryItems;
};

// The boosters and the hero tokens, for the debug tools.
class BoostersCollection : public Asset {
    REFLECTED(BoostersCollection, Asset)

public:
    std::vector<const BoosterItemConfig*> Configs;
};

class HeroesTokenCollection : public Asset {
    REFLECTED(HeroesTokenCollection, Asset)

public:
    std::vector<const HeroTokenItemConfig*> Configs;
};

}  // namespace cr
