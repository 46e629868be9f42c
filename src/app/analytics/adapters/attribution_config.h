#pragma once

#include "engine/content/asset.h"

namespace cr {

// How the game starts the install-attribution service. The keys are entered here and never in the code.
class AttributionConfig : public Asset {
    REFLECTED(AttributionConfig, Asset)

public:
    std::string DevKey;
    std::string AppID;  // in the phone's store
    // For the stores of other platforms; a phone does not read them.
    std::string DesktopStoreAppID;
    std::string OtherStoreAppID;
    bool IsDebug = false;
    // Hear where the install came from; the game only logs it.
    bool GetConversionData = false;
};

}  // namespace cr
