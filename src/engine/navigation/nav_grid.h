#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace cr {

// A rectangle on the ground, in world space.
struct NavPatch {
    Vec3 Center{0};
    Vec3 HalfRight{0};  // from the centre to the middle of a side
    Vec3 HalfForward{0};
    float Cost = 1;  // of a metre walked on it; means nothing for a blocker
};

// The ground seen from above, cell by cell: where one can stand, how high, and at what cost. The city has one
// storey, so the navigation mesh is baked flat and heights are read from here.
class NavGrid {
public:
    static constexpr float CellSize = 0.25f;
    // How far the middle of a walker stays from a blocker.
    static constexpr float Clearance = 0.3f;

    // Of overlapping surfaces the highest counts, then the cheapest.
    NavGrid(std::vector<NavPatch> surfaces, std::span<const NavPatch> blockers);

    Vec3 Origin() const { return _origin; }
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }

    // Null where nobody can stand.
    const NavPatch* SurfaceAt(int column, int row) const;
    float HeightAt(Vec3 point) const;

private:
    struct Cell {
        uint16_t Surface : 15 = 0;  // counted from 1
        uint16_t Blocked : 1 = 0;
    };

    void Measure();
    template <class Paint>
    void Cover(const NavPatch& patch, float margin, Paint paint);

    std::vector<NavPatch> _surfaces;
    std::vector<Cell> _cells;
    Vec3 _origin{0};
    int _columns = 0;
    int _rows = 0;
};

}  // namespace cr
