/*
 * Cuts a rectangle into cells and records which have been painted, a bit for each cell in a 64-bit
 * word for each column. Generate sizes the grid, LocalPointToCell turns a point into cell
 * coordinates, and the visited methods read or write the bits at those coordinates.
 */
#include "world/events/graffiti/graffiti_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace cr {

GraffitiGrid GraffitiGrid::Generate(const Rect& rect, Vec2 brushScale, float gridScale, const GraffitiGrid& previous) {
    GraffitiGrid grid;
    const float aspect = rect.height > 0 ? rect.width / rect.height : 1;
    // Clamping comes before the cast, so the float always fits an int and Height never exceeds a
    // word's 64 bits. With gridScale 2, a brush of 0.25 by 0.25 and aspect 2, this gives 8 rows
    // and 16 columns.
    grid.Height = static_cast<int>(std::clamp(gridScale / brushScale.y, 1.f, static_cast<float>(MaxHeight)));
    grid.Width = static_cast<int>(std::clamp(aspect * gridScale / brushScale.x, 1.f, static_cast<float>(MaxWidth)));
    if (previous.Width == grid.Width && previous.Height == grid.Height && !previous._cells.empty()) {
        grid._cells = previous._cells;
    } else {
        grid._cells.assign(grid.Width, 0);
    }
    return grid;
}

glm::ivec2 GraffitiGrid::LocalPointToCell(const Rect& rect, Vec2 point) const {
    const float cellWidth = rect.width / static_cast<float>(Width);
    const float cellHeight = rect.height / static_cast<float>(Height);
    // Floor keeps points just before the edge outside: an offset of -3 with cells of 10 gives -1,
    // where a bare cast would give 0.
    return {static_cast<int>(std::floor((point.x - rect.x) / cellWidth)),
            static_cast<int>(std::floor((point.y - rect.y) / cellHeight))};
}

bool GraffitiGrid::SetVisited(int x, int y, bool value) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return false;
    }
    // The one must be 64 bits wide, since y reaches 63.
    const uint64_t bit = uint64_t{1} << y;
    const uint64_t before = _cells[x];
    _cells[x] = value ? before | bit : before & ~bit;
    return _cells[x] != before;
}

bool GraffitiGrid::GetVisited(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return false;
    }
    return (_cells[x] >> y) & 1;
}

void GraffitiGrid::ClearVisited() {
    std::ranges::fill(_cells, 0);
}

float GraffitiGrid::GetVisitedPercent() const {
    if (!Valid()) {
        return 0;
    }
    // Only bits below Height are ever set, so the count cannot exceed Width * Height. The result
    // runs from 0 to 1: 2 visited cells of 8 give 0.25.
    int visited = 0;
    for (const uint64_t column : _cells) {
        visited += std::popcount(column);
    }
    return static_cast<float>(visited) / static_cast<float>(Width * Height);
}

}  // namespace cr
