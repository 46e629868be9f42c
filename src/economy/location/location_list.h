#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cr {

class LocationConfig;

// The locations, in the order in which they are played. A location's place here is its index everywhere.
class LocationList : public Asset {
    REFLECTED(LocationList, Asset)

public:
    std::vector<const LocationConfig*> LocationConfigs;

    void Validate() const override;
};

}  // namespace cr
