#pragma once

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class ClickEffectController;
class UILayerConfig;

// Where each start of gameplay puts the tap sparks, and what makes them.
class ClickLayerConfig : public Asset {
    REFLECTED(ClickLayerConfig, Asset)

public:
    const UILayerConfig* Layer = nullptr;
    Handle<ClickEffectController> Prefab;
};

}  // namespace cr
