#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace cr {

// Puts the children in rows of equal cells, from the top left.
class GridLayout final : public LayoutGroup {
    REFLECTED(GridLayout, LayoutGroup)

public:
    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    void Validate() const override;

private:
    int ColumnCount() const;
    float CellSize(Axis axis) const;
    float Extent(Axis axis, int cells, float cellSize) const;

    Vec2 _cellSize{100};  // with a width of zero the columns share the room
    Vec2 _spacing{0};
    int _columns = 0;  // zero for as many as fit
};

}  // namespace cr
