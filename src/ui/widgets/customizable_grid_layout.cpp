/*
 * Collects the active children in order, pins each to a cell worked out from its index, then
 * resizes its own rectangle to the block they fill.
 */
#include "ui/widgets/customizable_grid_layout.h"

namespace cr {

DESCRIBE(CustomizableGridLayout) {
    FIELD(cellSize);
    FIELD(maxCount);
}

void CustomizableGridLayout::OnLateFrame() {
    std::vector<SceneObject*> children;
    for (SceneObject* child : GetObject().Children()) {
        if (child->IsActiveSelf()) {
            children.push_back(child);
        }
    }
    // With no active child the rectangle keeps its last size.
    if (children.empty()) {
        return;
    }
    RectTransform& own = GetRectTransform();
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        // With maxCount 3, index 4 lands in column 1 of row 1.
        const int column = maxCount > 0 ? i % maxCount : i;
        const int row = maxCount > 0 ? i / maxCount : 0;
        // Held by the top left corner, so that the grid's own growth leaves the cells in place.
        RectTransform& cell = RectTransform::Of(*children[i]);
        cell.SetAnchors(Anchors::At(Alignment::TopLeft));
        cell.SetPivot(Vec2(0.5f));
        cell.SetSizeDelta(cellSize);
        // The half places the pivot, the cell's middle; y is negative because rows run down from
        // the top. Index 4 above, with cells of 100, sits at (150, -150).
        cell.SetAnchoredPosition(
            {cellSize.x * (0.5f + static_cast<float>(column)), -cellSize.y * (0.5f + static_cast<float>(row))});
    }
    const int columns = maxCount > 0 ? std::min(count, maxCount) : count;
    // Rounds up: 7 children at three a row give (7 + 2) / 3 = 3 rows.
    const int rows = maxCount > 0 ? (count + maxCount - 1) / maxCount : 1;
    own.SetSizeDelta({cellSize.x * static_cast<float>(columns), cellSize.y * static_cast<float>(rows)});
}

}  // namespace cr
