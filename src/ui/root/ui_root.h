#pragma once

#include "engine/scene/component.h"
#include "ui/root/ui_layer_config.h"

namespace cr {

class UIElement;

// The top of a location's UI. It is replaced at every start of gameplay, so ask IUIManager for it at each use.
class UIRoot : public Component {
    REFLECTED(UIRoot, Component)

public:
    OrderedMap<const UILayerConfig*, Handle<Transform>> Layers;
    Handle<UIElement> Hud;

    // The parent for objects of that layer. Throws when the root lacks it.
    Transform* Layer(const UILayerConfig* layer) const;
    void Destroy();
};

}  // namespace cr
