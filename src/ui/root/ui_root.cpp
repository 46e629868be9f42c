/*
 * Binds the root's serialized fields and finds a layer's container by its config.
 */
#include "ui/root/ui_root.h"

#include "ui/elements/ui_element.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/tutorial/tutorial_highlight.h"
#include "ui/tutorial/tutorial_world_highlight.h"

namespace cr {

DESCRIBE(UIRoot) {
    FIELD(Layers);
    FIELD(Hud);
    FIELD(TutorialHighlight).Optional();
    FIELD(TutorialWorldHighlight).Optional();
    FIELD(TutorialWorldPointer).Optional();
}

RectTransform& UIRoot::Layer(const UILayerConfig* layer) const {
    const auto found = Layers.find(layer);
    // A null layer is looked up like any other key, so the message must not read its path.
    Require(found != Layers.end(), ToString() + " has no layer " + (layer ? layer->AssetPath() : "(none)"));
    return *found->second;
}

void UIRoot::Destroy() {
    // Qualified, since the plain name would find this member instead of the free function.
    cr::Destroy(&GetObject());
}

}  // namespace cr
