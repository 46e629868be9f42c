#pragma once

#include <vector>

#include "app/configs/unique_identifier.h"
#include "engine/content/asset.h"

namespace cr {

class SceneConfig;
class UIRoot;

// Everything that differs from one location of the city to the next.
class LocationConfig : public Asset {
    REFLECTED(LocationConfig, Asset)

public:
    UniqueIdentifier Id;
    // Its number in the sequence, from 0.
    int Index = 0;
    const cr::SceneConfig* SceneConfig = nullptr;
    Handle<UIRoot> UIRootPrefab;

    void Validate() const override;
};

// The locations, in the order in which they are played.
class LocationList : public Asset {
    REFLECTED(LocationList, Asset)

public:
    std::vector<const LocationConfig*> LocationConfigs;

    void Validate() const override;
};

}  // namespace cr
