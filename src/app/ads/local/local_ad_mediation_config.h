#pragma once

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class AdDebuggerPanel;
class RewardedAdCard;

// What the game's own ad service shows, and for how long.
class LocalAdMediationConfig : public Asset {
    REFLECTED(LocalAdMediationConfig, Asset)

public:
    Handle<RewardedAdCard> Card;
    float Duration = 5;  // seconds to the reward
    Handle<AdDebuggerPanel> MediationDebugger;
    Handle<AdDebuggerPanel> AdContentDebugger;

    void Validate() const override;
};

}  // namespace cr
