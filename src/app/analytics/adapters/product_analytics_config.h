#pragma once

#include <cstdint>

#include "engine/content/asset.h"

namespace cr {

// How the game starts the product analytics service. The key is the app's, entered here and never in the code.
class ProductAnalyticsConfig : public Asset {
    REFLECTED(ProductAnalyticsConfig, Asset)

public:
    std::string ApiKey;
    // Forward the exceptions that the game logs.
    bool ExceptionsReporting = true;
    uint32_t SessionTimeoutSec = 300;
    bool LocationTracking = false;
    // The service's own logging.
    bool Logs = false;
    bool StatisticsSending = true;
};

}  // namespace cr
