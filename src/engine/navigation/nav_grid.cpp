/*
 * Paints rectangles of ground and blockers into a grid of cells seen from above. Surfaces are
 * sorted from low to high, and from dear to cheap at equal height, so the last one painted on a
 * cell is the one that counts. Blockers are painted afterwards and only set a flag, so a blocked
 * cell still has a height although nobody can stand there.
 */
#include "engine/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>

namespace cr {
namespace {

Vec3 ReachOf(const NavPatch& patch) {
    // Half the size of the upright box round a turned patch: sides of (1, 0, 1) and (-2, 0, 2)
    // reach (3, 0, 3).
    return glm::abs(patch.HalfRight) + glm::abs(patch.HalfForward);
}

int CellIndex(float offset, int count) {
    // Points beyond the grid fall into its border cells, so a height asked for outside is that of
    // the nearest edge.
    return std::clamp(static_cast<int>(offset / NavGrid::CellSize), 0, count - 1);
}

}  // namespace

NavGrid::NavGrid(std::vector<NavPatch> surfaces, std::span<const NavPatch> blockers) : _surfaces(std::move(surfaces)) {
    // Heights compare in whole 5 cm, so that a marking lifted off the road does not count as higher ground.
    std::ranges::stable_sort(
        _surfaces, {}, [](const NavPatch& patch) { return std::pair(std::lround(patch.Center.y * 20), -patch.Cost); });
    // Sets the origin and the cells that Cover paints into, so it has to come first.
    Measure();
    for (size_t i = 0; i < _surfaces.size(); ++i) {
        // Shifted by one because 0 means no ground. The 15 bits of the field allow for 32767
        // surfaces. The tiny margin keeps cells whose middle lies right on an edge.
        Cover(_surfaces[i], 0.001f, [i](Cell& cell) { cell.Surface = static_cast<uint16_t>(i + 1); });
    }
    for (const NavPatch& blocker : blockers) {
        Cover(blocker, Clearance, [](Cell& cell) { cell.Blocked = 1; });
    }
}

const NavPatch* NavGrid::SurfaceAt(int column, int row) const {
    const Cell cell = _cells[row * _columns + column];
    return cell.Surface == 0 || cell.Blocked ? nullptr : &_surfaces[cell.Surface - 1];
}

float NavGrid::HeightAt(Vec3 point) const {
    const Vec3 offset = point - _origin;
    const Cell cell = _cells[CellIndex(offset.z, _rows) * _columns + CellIndex(offset.x, _columns)];
    return cell.Surface == 0 ? 0 : _surfaces[cell.Surface - 1].Center.y;
}

void NavGrid::Measure() {
    // Starts at a real surface; starting at zero would stretch the grid to the world's origin.
    Vec3 low = _surfaces.empty() ? Vec3(0) : _surfaces.front().Center;
    Vec3 high = low;
    for (const NavPatch& surface : _surfaces) {
        low = glm::min(low, surface.Center - ReachOf(surface));
        high = glm::max(high, surface.Center + ReachOf(surface));
    }
    _origin = Vec3(low.x, 0, low.z);
    // Rounded up, so 10.1 m takes 41 cells. At least one cell remains without any surface, which
    // CellIndex needs for a valid range.
    _columns = std::max(1, static_cast<int>(std::ceil((high.x - low.x) / CellSize)));
    _rows = std::max(1, static_cast<int>(std::ceil((high.z - low.z) / CellSize)));
    _cells.resize(static_cast<size_t>(_columns) * _rows);
}

template <class Paint>
void NavGrid::Cover(const NavPatch& patch, float margin, Paint paint) {
    const float halfWidth = glm::length(patch.HalfRight);
    const float halfDepth = glm::length(patch.HalfForward);
    // A patch without width or depth covers nothing, and its sides could not be scaled to unit
    // length.
    if (halfWidth == 0 || halfDepth == 0) {
        return;
    }
    const Vec3 right = patch.HalfRight / halfWidth;
    const Vec3 forward = patch.HalfForward / halfDepth;
    const Vec3 center = patch.Center - _origin;
    // On a patch turned by 45 degrees the widened corner reaches about 1.4 margins along an axis,
    // so two are enough.
    const Vec3 low = center - ReachOf(patch) - 2 * margin;
    const Vec3 high = center + ReachOf(patch) + 2 * margin;
    for (int row = CellIndex(low.z, _rows), lastRow = CellIndex(high.z, _rows); row <= lastRow; ++row) {
        for (int column = CellIndex(low.x, _columns), last = CellIndex(high.x, _columns); column <= last; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * CellSize - center.x;
            const float z = (static_cast<float>(row) + 0.5f) * CellSize - center.z;
            // Measures the cell's middle along the patch's own sides, which works at any angle. A
            // blocker with a half width of 1 m claims cells up to 1.3 m from its centre line.
            if (std::abs(x * right.x + z * right.z) <= halfWidth + margin &&
                std::abs(x * forward.x + z * forward.z) <= halfDepth + margin) {
                paint(_cells[row * _columns + column]);
            }
        }
    }
}

}  // namespace cr
