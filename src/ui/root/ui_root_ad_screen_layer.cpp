/*
 * Picks the layer with the highest sibling index under the current UI root, or null when there is
 * no root or no layer.
 */
#include "ui/root/ui_root_ad_screen_layer.h"

#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"

namespace cr {

RectTransform* UIRootAdScreenLayer::AdScreenLayer() const {
    const UIRoot* root = _uiManager->Root();
    if (!root) {
        return nullptr;
    }
    RectTransform* top = nullptr;
    for (const auto& [config, layer] : root->Layers) {
        // The map isn't sorted by sibling index, so each is compared: of 0, 4 and 2, the layer at
        // 4 wins.
        if (layer && (!top || layer->GetObject().SiblingIndex() > top->GetObject().SiblingIndex())) {
            top = layer;
        }
    }
    return top;
}

}  // namespace cr
