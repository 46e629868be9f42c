/*
 * Registers enabled colliders with Physics and works out where a swept sphere meets them. A shape
 * is grown by the sphere's radius, which turns the sweep into a plain ray test.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace cr {

DESCRIBE(Collider) {
    FIELD(Center);
    FIELD(IsTrigger);
}

void Collider::OnEnabled() {
    System<Physics>().Add(*this);
}

void Collider::OnDisabled() {
    System<Physics>().Remove(*this);
}

DESCRIBE(BoxCollider) {
    FIELD(Size);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{Center, Size}.Transformed(GetTransform().LocalToWorld());
}

std::optional<float> BoxCollider::Sweep(const Ray& ray, float radius) const {
    const Transform& transform = GetTransform();
    const Quat toBox = glm::conjugate(transform.Rotation());
    // The scale goes into the box and not into the ray, so distances stay in world units. Size 1
    // at scale 3 with radius 0.5 gives an edge of 4.
    const Bounds grown{Vec3(0), glm::abs(Size * transform.WorldScale()) + 2 * radius};
    return grown.Raycast({toBox * (ray.Origin - transform.TransformPoint(Center)), toBox * ray.Direction});
}

DESCRIBE(SphereCollider) {
    FIELD(Radius);
}

Bounds SphereCollider::WorldBounds() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return {GetTransform().TransformPoint(Center), Vec3(2 * Radius * std::max({scale.x, scale.y, scale.z}))};
}

std::optional<float> SphereCollider::Sweep(const Ray& ray, float radius) const {
    const Bounds bounds = WorldBounds();
    const float reach = bounds.Extents().x + radius;
    const Vec3 toCenter = bounds.Center - ray.Origin;
    const float along = glm::dot(toCenter, ray.Direction);
    // Needs a ray direction of length 1. With the centre 10 ahead and 3 aside and a reach of 5,
    // half the chord is 4 and the touch comes at 6.
    const float halfChordSquared = reach * reach - SqrMagnitude(toCenter - ray.Direction * along);
    if (halfChordSquared < 0 || along + std::sqrt(halfChordSquared) < 0) {
        return std::nullopt;
    }
    return std::max(0.0f, along - std::sqrt(halfChordSquared));
}

}  // namespace cr
