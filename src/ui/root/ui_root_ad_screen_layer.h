#pragma once

#include "app/ads/local/i_ad_screen_layer.h"
#include "engine/services/injected.h"

namespace cr {

class IUIManager;

// Puts the ad service's screens on the top layer of the current UI root, over windows, toasts and highlights.
class UIRootAdScreenLayer : public Object, public IAdScreenLayer {
public:
    RectTransform* AdScreenLayer() const override;

private:
    Injected<IUIManager> _uiManager;
};

}  // namespace cr
