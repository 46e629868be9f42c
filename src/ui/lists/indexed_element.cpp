/*
 * Asks for a new layout whenever a cell's index is set, and hides an item through a canvas group
 * that is fetched or added when first needed.
 */
#include "ui/lists/indexed_element.h"

#include "engine/canvas/canvas_group.h"

namespace cr {

DESCRIBE(IndexedElement) {
    FIELD(index);
}

DESCRIBE(RecyclerViewItem) {}

void IndexedElement::SetIndex(int value) {
    index = value;
    MarkLayoutDirty();
}

void RecyclerViewItem::SetHidden(bool isHidden) {
    CanvasGroup& group = Group();
    group.SetAlpha(isHidden ? 0.0f : 1.0f);
    group.BlocksRaycasts = !isHidden;
    group.Interactable = !isHidden;
}

bool RecyclerViewItem::IsHidden() const {
    // Without a group here SetHidden has not run yet, so the item counts as shown.
    return _canvasGroup && !_canvasGroup->BlocksRaycasts;
}

CanvasGroup& RecyclerViewItem::Group() {
    if (!_canvasGroup) {
        _canvasGroup = &GetObject().GetOrAddComponent<CanvasGroup>();
    }
    return *_canvasGroup;
}

}  // namespace cr
