/*
 * Owns the mesh and the crowd and rebuilds both lazily. Invalidate only sets a flag; the next
 * question, or the next navigation phase with bodies present, bakes once however many changes came
 * before. In that phase BeforeStep runs for every body, then the crowd steps, then AfterStep runs
 * for every body.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_crowd.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/nav_mesh.h"

namespace cr {
namespace {

template <class Ground>
std::vector<NavPatch> PatchesInScenes() {
    std::vector<NavPatch> patches;
    for (const Ground* ground : Scenes().FindComponents<Ground>()) {
        if (ground->IsEnabled()) {
            patches.push_back(ground->Patch());
        }
    }
    return patches;
}

}  // namespace

Navigation::Navigation() = default;

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    BakeIfStale();
    return _mesh->NearestPoint(point, maxDistance);
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    BakeIfStale();
    return _mesh->FindPath(from, to);
}

const NavMesh& Navigation::Mesh() {
    BakeIfStale();
    return *_mesh;
}

uint64_t Navigation::MeshRevision() {
    BakeIfStale();
    // The first bake makes this 1, so a caller can use 0 for having kept nothing yet.
    return _revision;
}

void Navigation::Add(NavBody& body) {
    _bodies.emplace_back(body);
}

void Navigation::Remove(NavBody& body) {
    LeaveCrowd(body);
    std::erase(_bodies, &body);
}

void Navigation::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Navigation || _bodies.empty()) {
        return;
    }
    BakeIfStale();
    for (NavBody* body : _bodies) {
        body->BeforeStep(*_crowd);
    }
    _crowd->Step(DeltaTime());
    for (NavBody* body : _bodies) {
        body->AfterStep(*_crowd);
    }
}

void Navigation::BakeIfStale() {
    if (!_isStale) {
        return;
    }
    // Built before anything is replaced: if the bake throws, the old mesh and crowd remain and the
    // flag stays set, so the next call tries again.
    auto mesh = std::make_unique<NavMesh>(NavGrid(PatchesInScenes<NavSurface>(), PatchesInScenes<NavBlocker>()));
    // Members belong to the old crowd, so they must leave while it still exists.
    for (NavBody* body : _bodies) {
        LeaveCrowd(*body);
    }
    // Made from the mesh object itself, whose address survives the move below.
    _crowd = std::make_unique<NavCrowd>(*mesh);
    _mesh = std::move(mesh);
    ++_revision;
    _isStale = false;
}

void Navigation::LeaveCrowd(NavBody& body) {
    if (body._member) {
        _crowd->Remove(*body._member);
    }
    body._member.reset();
    body._knownPosition.reset();
}

}  // namespace cr
