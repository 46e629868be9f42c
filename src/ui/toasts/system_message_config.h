#pragma once

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class SystemMessagePopup;
class UILayerConfig;

// The two looks of toasts and the layer that they show in.
class SystemMessageConfig : public Asset {
    REFLECTED(SystemMessageConfig, Asset)

public:
    Handle<SystemMessagePopup> GeneralPopup;
    // For what cannot be done now.
    Handle<SystemMessagePopup> AttantionPopup;
    const UILayerConfig* Layer = nullptr;
    // The layer whose texts and buttons a toast keeps clear of, moving up or down from its own place: the windows.
    const UILayerConfig* KeepClearOf = nullptr;
};

}  // namespace cr
