/*
 * Bakes the walkable cells of a grid into Detour polygons and answers questions about them. The
 * constructor works in a fixed order: cells become spans, spans regions, regions outlines and
 * outlines polygons, which are then loaded and priced by area number. The polygons are flat;
 * searches run on that plane, and results get their height back from the grid. Both questions
 * begin with Locate, which also covers ground with nothing walkable, where _query stays null.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <array>

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/object.h"

namespace cr {
namespace {

// Pairs a Recast object with its own free function, so that a bake that throws halfway still
// releases what it holds.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

constexpr int HeadroomCells = 4;
constexpr int SearchNodes = 8192;

// The search prices a polygon by the middles of its edges, so it judges long ones badly. Giving neighbouring
// squares of a chessboard different area numbers keeps every polygon within one square.
constexpr int SquareCells = 40;

void RequireBaked(bool succeeded) {
    Require(succeeded, "The navigation mesh cannot be baked");
}

// Numbers the areas in pairs, one pair for each cost.
unsigned char AreaFor(float cost, std::vector<float>& costs) {
    const auto index = std::ranges::find(costs, cost) - costs.begin();
    if (index == std::ssize(costs)) {
        costs.push_back(cost);
        // At most 31 costs pass, which makes 62 the highest area number in use; DT_MAX_AREAS is
        // 64.
        RequireBaked(costs.size() * 2 < DT_MAX_AREAS);
    }
    // The first cost owns areas 1 and 2, the second 3 and 4; the caller adds 0 or 1 for the
    // chessboard square. Area 0 is left out because Recast reads it as not walkable.
    return static_cast<unsigned char>(1 + index * 2);
}

RecastPtr<rcCompactHeightfield> Voxelize(rcContext& context, const NavGrid& grid, std::vector<float>& costs) {
    const Vec3 low = grid.Origin();
    const Vec3 high = low + Vec3(grid.Columns(), HeadroomCells, grid.Rows()) * NavGrid::CellSize;
    const RecastPtr<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    RequireBaked(rcCreateHeightfield(&context, *field, grid.Columns(), grid.Rows(), &low.x, &high.x, NavGrid::CellSize,
                                     NavGrid::CellSize));
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            if (const NavPatch* surface = grid.SurfaceAt(column, row)) {
                const int square = (column / SquareCells + row / SquareCells) % 2;
                // All spans lie at height 0, so neighbouring cells connect whatever the real
                // height of the ground. A cell without a surface gets no span and becomes a hole.
                rcAddSpan(&context, *field, column, row, 0, 0, AreaFor(surface->Cost, costs) + square, 0);
            }
        }
    }
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    RequireBaked(rcBuildCompactHeightfield(&context, HeadroomCells, 1, *field, *compact));
    return compact;
}

RecastPtr<rcPolyMesh> Polygonize(rcContext& context, rcCompactHeightfield& field) {
    constexpr int SmallestIslandCells = 16;
    constexpr float OutlineErrorCells = 1.1f;
    const RecastPtr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    // A region never mixes area numbers, which is what confines it to one square. Isolated regions
    // under 16 cells are dropped, and the merge limit of 1600 cells is the area of a full square.
    RequireBaked(rcBuildRegionsMonotone(&context, field, 0, SmallestIslandCells, SquareCells * SquareCells));
    RequireBaked(rcBuildContours(&context, field, OutlineErrorCells, 0, *outlines));
    RequireBaked(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
    return mesh;
}

void LoadPolygons(const rcPolyMesh& mesh, dtNavMesh& target) {
    // A default dtQueryFilter passes only polygons that have some flag set, so each gets 1.
    const std::vector<unsigned short> walkable(mesh.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = walkable.data();
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = HeadroomCells * mesh.ch;
    params.walkableRadius = NavGrid::Clearance;
    params.walkableClimb = mesh.ch;
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    RequireBaked(dtCreateNavMeshData(&params, &data, &size));
    RequireBaked(dtStatusSucceed(target.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

NavMesh::NavMesh(NavGrid grid)
    : _grid(std::move(grid)), _polygons(std::make_unique<dtNavMesh>()), _costs(std::make_unique<dtQueryFilter>()) {
    rcContext context(false);
    std::vector<float> costs;
    const auto field = Voxelize(context, _grid, costs);
    if (costs.empty()) {
        return;
    }
    const auto mesh = Polygonize(context, *field);
    // There can be ground and still no polygons, when every island is too small.
    if (mesh->npolys == 0) {
        return;
    }
    LoadPolygons(*mesh, *_polygons);
    // Undoes the pairing of AreaFor: areas 1 and 2 get costs[0], areas 3 and 4 get costs[1].
    for (int area = 0; area < std::ssize(costs) * 2; ++area) {
        _costs->setAreaCost(1 + area, costs[area / 2]);
    }
    _query = std::make_unique<dtNavMeshQuery>();
    RequireBaked(dtStatusSucceed(_query->init(_polygons.get(), SearchNodes)));
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const {
    const std::optional<Spot> spot = Locate(point, maxDistance);
    // Locate measures on the flat plane. This check adds the height, so a point 3 above the ground
    // is refused when maxDistance is 2.
    if (!spot || glm::distance(OnGround(spot->Point), point) > maxDistance) {
        return std::nullopt;
    }
    return OnGround(spot->Point);
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Locate(from, SnapDistance);
    const std::optional<Spot> goal = Locate(to, SnapDistance);
    if (!start || !goal) {
        return {};
    }
    const Corridor corridor = Connect(*start, *goal);
    // Room for the start, the end and one corner at each of the 254 borders between 255 polygons.
    std::array<Vec3, MaxPolygonsOnPath + 1> corners{};
    int count = 0;
    _query->findStraightPath(&start->Point.x, &corridor.End.x, corridor.Polygons.data(),
                             static_cast<int>(corridor.Polygons.size()), &corners[0].x, nullptr, nullptr, &count,
                             corners.size());
    NavPath path;
    // A goal that is cut off, or a search that runs out of nodes or of room for polygons, leaves a
    // corridor that ends in another polygon.
    path.Status = corridor.Polygons.back() == goal->Polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    for (int i = 0; i < count; ++i) {
        path.Corners.push_back(OnGround(corners[i]));
    }
    return path;
}

std::optional<NavMesh::Spot> NavMesh::Locate(Vec3 point, float reach) const {
    if (!_query) {
        return std::nullopt;
    }
    const Vec3 flat(point.x, 0, point.z);
    Spot spot;
    // Most points are on the mesh, and a narrow search finds those at a fraction of the cost.
    for (const float extent : {0.0f, reach}) {
        // Detour searches a box, whose corners lie beyond the reach: about 11.3 away for a reach
        // of 8. The distance check below trims it to a circle, with 0.001 to forgive rounding.
        const Vec3 extents(extent, 1, extent);
        _query->findNearestPoly(&flat.x, &extents.x, _costs.get(), &spot.Polygon, &spot.Point.x);
        if (spot.Polygon != 0 && glm::distance(spot.Point, flat) <= extent + 0.001f) {
            return spot;
        }
    }
    return std::nullopt;
}

NavMesh::Corridor NavMesh::Connect(const Spot& from, const Spot& to) const {
    // Filled with the start polygon, so that a search that yields nothing still leaves a corridor
    // of one polygon after the resize.
    Corridor corridor{std::vector<unsigned>(MaxPolygonsOnPath, from.Polygon), to.Point};
    int count = 0;
    _query->findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, _costs.get(), corridor.Polygons.data(),
                     &count, MaxPolygonsOnPath);
    corridor.Polygons.resize(std::max(count, 1));
    _query->closestPointOnPoly(corridor.Polygons.back(), &to.Point.x, &corridor.End.x, nullptr);
    return corridor;
}

}  // namespace cr
