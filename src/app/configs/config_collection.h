#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cr {

// The configs that services ask for by class, one of each class: content/configs/ConfigCollection.jsonc.
class ConfigCollection : public Asset {
    REFLECTED(ConfigCollection, Asset)

public:
    static constexpr const char* ResourceName = "ConfigCollection";

    std::vector<const Asset*> Configs;

    // Two configs of one class cannot be told apart by a lookup.
    void Validate() const override;
};

}  // namespace cr
