#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cr {

class CurrencyConfig;

// What a location's wallet starts with, and which balances come along when the player enters the location.
class StartResources : public Asset {
    REFLECTED(StartResources, Asset)

public:
    struct Resource {
        RECORD(Resource)

        const cr::CurrencyConfig* CurrencyConfig = nullptr;
        double Value = 0;
    };

    // Credited when the location's wallet is started.
    std::vector<Resource> StartValues;
    // Kept at what the player held when the location is entered; their values are not read.
    std::vector<Resource> DontClearValues;
};

}  // namespace cr
