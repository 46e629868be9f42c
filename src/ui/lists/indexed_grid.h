#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace cr {

// The corner where index 0 sits, and the direction in which one line of cells fills.
enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
// How many columns or rows the grid has: as many as fit, or a fixed number.
enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// A grid whose children carry an IndexedElement and sit in the cell of their index, whatever their order, so that a
// few views can stand anywhere in a long list. Children without one are not placed. It asks for the room that its
// children would fill in order.
class IndexedGrid : public LayoutGroup {
    REFLECTED(IndexedGrid, LayoutGroup)

public:
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { SetLayoutField(startCorner, value); }
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { SetLayoutField(startAxis, value); }
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { SetLayoutField(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { SetLayoutField(spacing, value); }
    cr::Constraint Constraint() const { return constraint; }
    void SetConstraint(cr::Constraint value) { SetLayoutField(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    // At least 1.
    void SetConstraintCount(int value) { SetLayoutField(constraintCount, std::max(value, 1)); }

    // The size of a cell as laid out: stretched to share the grid's room on an axis that expands.
    Vec2 EffectiveCellSize() const;
    // The columns and rows of the last layout pass.
    int CellCountX() const { return cellCountX; }
    int CellCountY() const { return cellCountY; }

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int FitCount(Axis axis, float room) const;
    void UpdateCellCounts(int count);

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    cr::Constraint constraint = cr::Constraint::Flexible;
    int constraintCount = 2;
    bool expandChildWidth = false;
    bool expandChildHeight = false;
    mutable int cellCountX = 1;
    mutable int cellCountY = 1;
};

}  // namespace cr
