#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/layout/layout_source.h"

namespace cr {

// Makes the layout that holds an object give it, on the chosen axes, at least what its content asks for and no
// share of the room left over, so that a crowded line never squeezes it.
class MinSizeFitter : public CanvasElement, public ILayoutSource {
    REFLECTED(MinSizeFitter, CanvasElement)

public:
    enum class Type { None = 0, Width = 1, Height = 2 };

    // Asks the layout to measure again.
    void UpdateSize() const { MarkLayoutDirty(); }

    LayoutSize Measure(Axis axis) const override;
    Rank LayoutRank() const override { return Rank::Override; }

private:
    Type type = Type::None;
};

}  // namespace cr
