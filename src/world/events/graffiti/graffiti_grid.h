#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace cr {

// The coarse grid over a painting that tells how much of it has been sprayed: a bit per cell, a 64-bit word per
// column, at most 256 columns of 64 rows.
struct GraffitiGrid {
    static constexpr int MaxWidth = 256;
    static constexpr int MaxHeight = 64;

    int Width = 0;
    int Height = 0;

    bool Valid() const { return Width > 0 && Height > 0; }

    // Cells of about 1 / gridScale of a brush stamp on each side. The previous grid's cells are kept when the size
    // comes out the same, so that a painting survives its window being laid out again.
    static GraffitiGrid Generate(const Rect& rect, Vec2 brushScale, float gridScale, const GraffitiGrid& previous);
    // The cell under a point of the rect's space; it may lie outside the grid.
    glm::ivec2 LocalPointToCell(const Rect& rect, Vec2 point) const;
    // Whether the bit changed; false outside the grid.
    bool SetVisited(int x, int y, bool value);
    bool GetVisited(int x, int y) const;
    void ClearVisited();
    // Visited cells over all cells.
    float GetVisitedPercent() const;

private:
    std::vector<uint64_t> _cells;
};

}  // namespace cr
