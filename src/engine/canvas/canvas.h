#pragma once

#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/frame/engine.h"

namespace cr {

// The top of a tree of rectangles, drawn in sibling order. A root canvas covers the screen and is scaled so that it
// is always ReferenceHeight high. A nested one can lift its subtree out of that order. Disabling one hides its subtree.
class Canvas final : public CanvasElement {
    REFLECTED(Canvas, CanvasElement)

public:
    static constexpr float ReferenceHeight = 2778;

    // Pixels per canvas unit.
    static float ScaleFactor();

    bool IsRoot() const { return !ParentCanvas(); }
    // Whether it is drawn by its own sorting order rather than in its place among its siblings.
    bool IsSortedAlone() const { return _sortingOrder || IsRoot(); }
    // Higher is in front. A nested canvas has its parent's until it is given one.
    int SortingOrder() const;
    void SetSortingOrder(std::optional<int> order) { _sortingOrder = order; }

    // Whether the graphics below can be hit at all.
    bool ReceivesPointer = true;

private:
    friend class CanvasSystem;

    void OnEnabled() override;
    void OnDisabled() override;

    Canvas* ParentCanvas() const;
    void FitScreen();

    std::optional<int> _sortingOrder;
};

// Knows the active canvases, and keeps the roots as large as the screen.
class CanvasSystem : public EngineSystem {
public:
    // The canvases that are sorted alone, from back to front. Whoever walks one skips the subtrees of the others.
    std::vector<Canvas*> SortedCanvases() const;

    void OnPhase(FramePhase phase) override;

private:
    friend class Canvas;

    std::vector<Handle<Canvas>> _canvases;
};

}  // namespace cr
