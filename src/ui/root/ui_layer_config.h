#pragma once

#include "engine/content/asset.h"

namespace cr {

// Names one layer of the UI root, so that a config can say where its objects go. See configs/ui_layers.
class UILayerConfig : public Asset {
    REFLECTED(UILayerConfig, Asset)
};

}  // namespace cr
