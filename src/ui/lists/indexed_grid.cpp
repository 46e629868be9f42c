/*
 * Lays out children in a grid by the index that each one carries. Measure reports the size that
 * the number of children calls for along one axis. Arrange settles the columns and rows through
 * UpdateCellCounts, then drives the children's position and size along the one axis it was called
 * for. The cell counts are shared state: EffectiveCellSize divides the room by them when cells
 * stretch, so Arrange takes the cell size for placing only after the counts are settled.
 */
#include "ui/lists/indexed_grid.h"

#include <climits>
#include <cmath>

#include "ui/lists/indexed_element.h"

namespace cr {
namespace {

constexpr float RoundingSlack = 0.001f;

int CeilDivide(int count, int perLine) {
    // The slack keeps a quotient that rounding left just above a whole number from adding a line:
    // 10 by 5 gives 2, while 11 by 5 gives 2.199 and so 3.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perLine) - RoundingSlack));
}

}  // namespace

DESCRIBE(IndexedGrid) {
    FIELD(startCorner);
    FIELD(startAxis);
    FIELD(cellSize);
    FIELD(spacing);
    FIELD(constraint);
    FIELD(constraintCount);
    FIELD(expandChildWidth);
    FIELD(expandChildHeight);
}

Vec2 IndexedGrid::EffectiveCellSize() const {
    const Vec2 room = GetRectTransform().Size() - Padding().Total();
    Vec2 size = cellSize;
    if (expandChildWidth) {
        // The gaps come off before the room is shared: 320 units, 3 columns and a spacing of 10
        // give (320 - 20) / 3 = 100.
        size.x = (room.x - spacing.x * static_cast<float>(cellCountX - 1)) / static_cast<float>(cellCountX);
    }
    if (expandChildHeight) {
        size.y = (room.y - spacing.y * static_cast<float>(cellCountY - 1)) / static_cast<float>(cellCountY);
    }
    return size;
}

int IndexedGrid::FitCount(Axis axis, float room) const {
    const float step = Along(EffectiveCellSize(), axis) + Along(spacing, axis);
    // Cells that take up no room would fit without limit, and the division below needs a step
    // above zero.
    if (step <= 0) {
        return INT_MAX;
    }
    // A line has one gap fewer than cells, so one spacing is added to the room: 320 units without
    // padding, cells of 100 and a spacing of 10 give 330 / 110 = 3. The result is at least 1, even
    // where no cell fits.
    return std::max(1,
                    FloorToInt((room - Along(Padding().Total(), axis) + Along(spacing, axis) + RoundingSlack) / step));
}

LayoutSize IndexedGrid::Measure(Axis axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    const Vec2 cell = EffectiveCellSize();
    const float padding = Along(Padding().Total(), axis);
    const auto extent = [&](int cells) {
        return padding + (Along(cell, axis) + Along(spacing, axis)) * static_cast<float>(cells) - Along(spacing, axis);
    };
    if (axis == Axis::Horizontal) {
        int minColumns = 1;
        // A flexible grid prefers a shape near a square: 10 children ask for 4 columns, the root
        // 3.16 rounded up.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (constraint == cr::Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount;
        } else if (constraint == cr::Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDivide(count, constraintCount);
        }
        return {extent(minColumns), extent(preferredColumns), 0};
    }
    int rows = constraintCount;
    if (constraint == cr::Constraint::FixedColumnCount) {
        rows = CeilDivide(count, constraintCount);
    } else if (constraint == cr::Constraint::Flexible) {
        // The rows depend on how many columns fit the present width, so the width must be settled
        // before the height is measured.
        cellCountX = FitCount(Axis::Horizontal, GetRectTransform().Width());
        rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float height = extent(rows);
    return {height, height, 0};
}

void IndexedGrid::UpdateCellCounts(int count) {
    if (constraint == cr::Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (constraintCount < count) {
            cellCountX = CeilDivide(count, constraintCount);
        }
    } else if (constraint == cr::Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        if (constraintCount < count) {
            cellCountY = CeilDivide(count, constraintCount);
        }
    } else {
        const Vec2 size = GetRectTransform().Size();
        cellCountX = FitCount(Axis::Horizontal, size.x);
        cellCountY = FitCount(Axis::Vertical, size.y);
    }
}

void IndexedGrid::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    UpdateCellCounts(count);

    const bool fillsRows = startAxis == Axis::Horizontal;
    const int perLine = std::max(fillsRows ? cellCountX : cellCountY, 1);
    // The used counts are held to what the children fill, so that the block is aligned by its
    // filled part: 5 children in 4 columns and 6 rows use 4 by 2. The upper bounds stay at 1 for
    // an empty grid, since clamp needs them no lower than the lower ones.
    const int lines = std::clamp(CeilDivide(count, perLine), 1, std::max(count, 1));
    const int usedColumns =
        fillsRows ? std::clamp(cellCountX, 1, std::max(count, 1)) : std::clamp(cellCountX, 1, lines);
    const int usedRows = fillsRows ? std::clamp(cellCountY, 1, lines) : std::clamp(cellCountY, 1, std::max(count, 1));

    const Vec2 cell = EffectiveCellSize();
    const Vec2 used{static_cast<float>(usedColumns), static_cast<float>(usedRows)};
    const Vec2 required = cell * used + spacing * (used - 1.0f);
    const float start = StartOffset(axis, Along(required, axis));
    // The remainder tells whether columns are mirrored and the half whether rows are, so the value
    // 3 mirrors both.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;

    for (RectTransform* child : children) {
        const auto* element = child->GetComponent<IndexedElement>();
        // A child without an index is left where it is, though it was counted above.
        if (!element) {
            continue;
        }
        const int along = element->Index() % perLine;
        const int across = element->Index() / perLine;
        int column = fillsRows ? along : across;
        int row = fillsRows ? across : along;
        if (cornerX == 1) {
            column = usedColumns - 1 - column;
        }
        if (cornerY == 1) {
            row = usedRows - 1 - row;
        }
        const int place = axis == Axis::Horizontal ? column : row;
        const float size = Along(cell, axis);
        child->DriveSpan(axis, start + (size + Along(spacing, axis)) * static_cast<float>(place), size);
    }
}

}  // namespace cr
