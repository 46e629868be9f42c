/*
 * Turns surfaces and blockers into world-space patches for the bake, and marks the mesh stale
 * whenever one comes or goes.
 */
#include "engine/navigation/nav_ground.h"

#include "engine/navigation/navigation.h"

namespace cr {
namespace {

// A patch is a centre and two half-edges, so turned and scaled objects need no special case: an
// unscaled 4 by 2 rectangle gets half-edges 2 and 1 long.
NavPatch PlacePatch(const Transform& transform, Vec3 center, Vec2 size, float cost) {
    const Mat4& toWorld = transform.LocalToWorld();
    return {transform.TransformPoint(center), Vec3(toWorld[0]) * size.x / 2.0f, Vec3(toWorld[2]) * size.y / 2.0f, cost};
}

}  // namespace

DESCRIBE(NavSurface) {
    FIELD(_center);
    FIELD(_size);
    FIELD(_cost);
}

NavPatch NavSurface::Patch() const {
    return PlacePatch(GetTransform(), _center, _size, _cost);
}

void NavSurface::Validate() const {
    // Detour's search estimates the rest of a way at about 1 per metre, so cheaper ground could
    // make it miss the best way.
    Require(_cost >= 1, "A surface's Cost must be at least 1");
}

void NavSurface::OnCreated() {
    System<Navigation>().Invalidate();
}

void NavSurface::OnDestroyed() {
    System<Navigation>().Invalidate();
}

DESCRIBE(NavBlocker) {
    FIELD(_center);
    FIELD(_size);
}

NavPatch NavBlocker::Patch() const {
    return PlacePatch(GetTransform(), _center, {_size.x, _size.z}, 0);
}

void NavBlocker::OnEnabled() {
    System<Navigation>().Invalidate();
}

void NavBlocker::OnDisabled() {
    System<Navigation>().Invalidate();
}

}  // namespace cr
