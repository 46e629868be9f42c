#include "ui/root/ui_root.h"

namespace cr {

DESCRIBE(UIRoot) {
    FIELD(Layers);
}

RectTransform& UIRoot::Layer(const UILayerConfig* layer) const {
    const auto found = Layers.find(layer);
    Require(found != Layers.end(), ToString() + " has no layer " + (layer ? layer->AssetPath() : "(none)"));
    return *found->second;
}

void UIRoot::Destroy() {
    cr::Destroy(&GetObject());
}

}  // namespace cr
