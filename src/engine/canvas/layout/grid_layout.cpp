/*
 * Places children by index, left to right and then row by row, with the same formulas for both
 * axes. Everything rests on the number of columns, which is either fixed or found from the inner
 * width. The vertical answers therefore hold only once the widths are settled.
 */
#include "engine/canvas/layout/grid_layout.h"

namespace cr {

DESCRIBE(GridLayout) {
    FIELD(_cellSize);
    FIELD(_spacing);
    FIELD(_columns);
}

void GridLayout::Validate() const {
    Require(_columns > 0 || _cellSize.x > 0, "A grid needs a number of columns or a cell width");
}

LayoutSize GridLayout::Measure(Axis axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    const float padding = Along(Padding().Total(), axis);
    if (axis == Axis::Vertical) {
        // Rounds up to whole rows: 7 children in 3 columns need (7 + 2) / 3 = 3.
        const float height = padding + Extent(axis, (count + ColumnCount() - 1) / ColumnCount(), _cellSize.y);
        return {height, height, 0};
    }
    // Without a fixed number, one column is the least and all children in a single row the
    // preference. The current width is not asked, as it is what this answer helps to decide.
    return {padding + Extent(axis, std::max(_columns, 1), _cellSize.x),
            padding + Extent(axis, _columns > 0 ? _columns : count, _cellSize.x), 0};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount();
    // Only the columns in use are aligned, so 2 children in a grid of 5 columns can be centred as
    // a pair.
    const int used = axis == Axis::Horizontal ? std::min(count, columns) : (count + columns - 1) / columns;
    const float size = CellSize(axis);
    const float start = StartOffset(axis, Extent(axis, used, size));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == Axis::Horizontal ? i % columns : i / columns;
        children[i]->DriveSpan(axis, start + static_cast<float>(cell) * (size + Along(_spacing, axis)), size);
    }
}

int GridLayout::ColumnCount() const {
    constexpr float roundingSlack = 0.001f;
    if (_columns > 0) {
        return _columns;
    }
    // The last cell needs no gap, so one is added to the room: 320 with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The slack keeps float error from losing an exact fit.
    const float room = InnerSize(Axis::Horizontal) + _spacing.x + roundingSlack;
    return std::max(FloorToInt(room / std::max(_cellSize.x + _spacing.x, 1.0f)), 1);
}

float GridLayout::CellSize(Axis axis) const {
    if (axis == Axis::Vertical || _cellSize.x > 0) {
        return Along(_cellSize, axis);
    }
    // Cells of size zero leave just the gaps: 3 columns with gaps of 10 in a room of 320 get (320
    // - 20) / 3 = 100 each.
    return (InnerSize(axis) - Extent(axis, ColumnCount(), 0)) / static_cast<float>(ColumnCount());
}

float GridLayout::Extent(Axis axis, int cells, float cellSize) const {
    // Without the case for zero cells, an empty grid would measure minus one gap.
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize + Along(_spacing, axis)) - Along(_spacing, axis);
}

}  // namespace cr
