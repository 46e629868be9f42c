/*
 * Lends pooled glows to images. PlayHighlight ends the glow that the image carries, takes another
 * from the pool, starts it and leaves a HighlightReference on the image. DisposeHighlight, called
 * from outside or after the last pulse, removes that reference and gives the glow back. Initialize
 * must run before either, since it sets the config and the pool.
 */
#include "ui/highlights/ui_highlight_manager.h"

#include "app/configs/i_config_provider.h"
#include "engine/canvas/graphics/image.h"
#include "ui/groups/ui_config.h"
#include "ui/highlights/ui_highlight.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"

namespace cr {

void UIHighlightManager::Initialize() {
    _uiConfig = &_configProvider->Get<UIConfig>();
    _elementHighlightPool.emplace([this]() -> Handle<UIHighlight> {
        // The layer is looked up for each new glow, so that it is made in the root of that moment.
        RectTransform& layer = _uiManager->Root()->Layer(_uiConfig->HighlightsLayer);
        return Instantiate(*_uiConfig->HighlightTemplate, &layer.GetTransform());
    });
}

UIHighlight& UIHighlightManager::PlayHighlight(Image& target) {
    if (auto* reference = target.GetComponent<HighlightReference>();
        reference && !reference->IsBeingDestroyed() && reference->Highlight) {
        DisposeHighlight(*reference->Highlight);
    }
    const Handle<UIHighlight> highlight = TakeHighlight();
    highlight->Play(target, [this, highlight] {
        if (highlight) {
            DisposeHighlight(*highlight);
        }
    });
    target.GetObject().AddComponent<HighlightReference>().Highlight = highlight;
    return *highlight;
}

void UIHighlightManager::DisposeHighlight(UIHighlight& highlight) {
    // The reference is reached through Target, so this must come before Stop, which empties it.
    if (highlight.Target) {
        for (HighlightReference* reference : highlight.Target->GetObject().GetComponents<HighlightReference>()) {
            if (reference->Highlight == &highlight) {
                DestroyComponent(reference);
            }
        }
    }
    highlight.Disposable.Dispose();
    highlight.Stop();
    _elementHighlightPool->Release(highlight);
}

Handle<UIHighlight> UIHighlightManager::TakeHighlight() {
    // The pool outlives UI roots, and a highlight goes with the root that it was made in.
    const SceneObject& layer = _uiManager->Root()->Layer(_uiConfig->HighlightsLayer).GetObject();
    while (true) {
        Handle<UIHighlight> highlight = _elementHighlightPool->Get();
        // A glow that fails this test is not given back to the pool. One newly made by the pool's
        // factory lies in the current layer, which ends the loop.
        if (!highlight->IsBeingDestroyed() && highlight->GetObject().IsInside(layer)) {
            return highlight;
        }
    }
}

}  // namespace cr
