#pragma once

#include "engine/content/asset.h"

namespace cr {

// The rewarded ad unit of the ad mediation service. Its id is entered here and never in the code.
class MediationAdConfig : public Asset {
    REFLECTED(MediationAdConfig, Asset)

public:
    std::string RewardedIdentifier;
};

}  // namespace cr
