#pragma once

#include "engine/canvas/canvas_element.h"

namespace cr {

class CanvasGroup;

// A cell of an IndexedGrid, placed by its index rather than by its place among its siblings.
class IndexedElement : public CanvasElement {
    REFLECTED(IndexedElement, CanvasElement)

public:
    int Index() const { return index; }
    // The grid places it again at its next layout pass.
    void SetIndex(int value);

private:
    int index = 0;
};

// The base of the views of a RecyclerView, which fills them from the entry at their index.
class RecyclerViewItem : public IndexedElement {
    REFLECTED(RecyclerViewItem, IndexedElement)

public:
    // A hidden item is clear and lets touches through to what is behind it.
    void SetHidden(bool isHidden);
    bool IsHidden() const;

private:
    CanvasGroup& Group();

    Handle<CanvasGroup> _canvasGroup;
};

}  // namespace cr
