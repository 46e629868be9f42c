#pragma once

#include "app/configs/unique_identifier.h"
#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class AreaConfig;
class InvestorConfig;
class HeroesCollection;
class SceneConfig;
class ShopConfigs;
class StartResources;
class TutorialCollection;
class UIRoot;

// Everything that differs from one location of the city to the next.
class LocationConfig : public Asset {
    REFLECTED(LocationConfig, Asset)

public:
    UniqueIdentifier Id;
    // Its place in the sequence, from 0.
    int Index = 0;
    const cr::SceneConfig* SceneConfig = nullptr;
    Handle<UIRoot> UIRootPrefab;
    // The currencies that a player starts here with, and those that carry over into it.
    const cr::StartResources* StartResources = nullptr;
    // Handed to the tutorial runner at every start of the location.
    const TutorialCollection* LocationTutorials = nullptr;
    // The player's own turf: its gang is the side that wins the areas.
    const AreaConfig* PlayerAreaConfig = nullptr;
    // The investor's visits here; none at a location where he never comes.
    const cr::InvestorConfig* InvestorConfig = nullptr;
    // The heroes that the player can collect here.
    const cr::HeroesCollection* HeroesCollection = nullptr;
    // Its shop; none where the location sells nothing.
    const cr::ShopConfigs* ShopConfigs = nullptr;

    void Validate() const override;
};

}  // namespace cr
