#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_grid.h"
#include "engine/navigation/nav_path.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace cr {

// The walkable ground as polygons, and the questions that can be asked of it.
class NavMesh {
public:
    // Bakes the mesh. Throws when the ground is too large or has too many different costs.
    explicit NavMesh(NavGrid grid);
    ~NavMesh();

    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
    // The cheapest way, which need not be the shortest.
    NavPath FindPath(Vec3 from, Vec3 to) const;

    // The baked polygons and their costs, for tools that drive a crowd of their own on the same ground.
    const dtNavMesh& Polygons() const { return *_polygons; }
    const dtQueryFilter& Costs() const { return *_costs; }

private:
    friend class NavCrowd;

    // How far off the mesh a start or a goal may lie.
    static constexpr float SnapDistance = 8;
    static constexpr int MaxPolygonsOnPath = 255;

    // A point of the flat mesh, with its polygon.
    struct Spot {
        unsigned Polygon = 0;
        Vec3 Point{0};
    };
    // The polygons to cross, and the point of the last one that is nearest to the goal.
    struct Corridor {
        std::vector<unsigned> Polygons;
        Vec3 End{0};
    };

    std::optional<Spot> Locate(Vec3 point, float reach) const;
    Corridor Connect(const Spot& from, const Spot& to) const;
    Vec3 OnGround(Vec3 point) const { return {point.x, _grid.HeightAt(point), point.z}; }

    NavGrid _grid;
    std::unique_ptr<dtNavMesh> _polygons;
    std::unique_ptr<dtNavMeshQuery> _query;  // null when nothing is walkable
    std::unique_ptr<dtQueryFilter> _costs;
};

}  // namespace cr
