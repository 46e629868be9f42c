#pragma once

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class RewardObjectsAnimation;
class UILayerConfig;

// Where a reward's fly is made from and which layer of the UI root it plays on. The effect takes its timings from
// its template; the timings here are kept for the designers and read by nothing.
class FlyingResourceConfig : public Asset {
    REFLECTED(FlyingResourceConfig, Asset)

public:
    Handle<RewardObjectsAnimation> Template;
    const UILayerConfig* Layer = nullptr;
    float SpawnRadius = 0;
    float AppearanceFlyDuration = 0;
    float AppearanceScaleUpDuration = 0;
    float AppearanceScaleDownDuration = 0;
    float FlyDelay = 0;
    float FlyDuration = 0;
};

}  // namespace cr
