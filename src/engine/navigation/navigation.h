#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/navigation/nav_path.h"

namespace cr {

class NavBody;
class NavCrowd;
class NavMesh;

// The walkable ground of the loaded scenes and the crowd on it: System<Navigation>().FindPath(...).
class Navigation : public EngineSystem {
public:
    Navigation();
    ~Navigation() override;

    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
    NavPath FindPath(Vec3 from, Vec3 to);
    // The mesh of the loaded scenes, baked again first if it is stale.
    const NavMesh& Mesh();
    // Changes with every bake of Mesh(), for those who keep what they found on it. Bakes first if stale.
    uint64_t MeshRevision();

    // Has the mesh baked again when it is next needed. Surfaces call this as they come and go.
    void Invalidate() { _isStale = true; }

    // For NavBody.
    void Add(NavBody& body);
    void Remove(NavBody& body);

    void OnPhase(FramePhase phase) override;

private:
    void BakeIfStale();
    void LeaveCrowd(NavBody& body);

    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<NavCrowd> _crowd;
    std::vector<Handle<NavBody>> _bodies;
    uint64_t _revision = 0;
    bool _isStale = true;
};

}  // namespace cr
