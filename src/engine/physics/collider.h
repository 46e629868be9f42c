#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace cr {

// A shape that casts can hit while it is active and enabled. Its layer is that of its object.
class Collider : public Component {
    REFLECTED(Collider, Component)

public:
    // In the object's own space.
    Vec3 Center{0};
    // A cast can ask to pass through triggers.
    bool IsTrigger = false;

    virtual Bounds WorldBounds() const = 0;
    // How far a sphere travels along the ray before it touches: zero from inside, empty for a miss.
    virtual std::optional<float> Sweep(const Ray& ray, float radius) const = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

class BoxCollider : public Collider {
    REFLECTED(BoxCollider, Collider)

public:
    Vec3 Size{1};

    Bounds WorldBounds() const override;
    // Past the box's edges the sphere counts as the cube around it.
    std::optional<float> Sweep(const Ray& ray, float radius) const override;
};

class SphereCollider : public Collider {
    REFLECTED(SphereCollider, Collider)

public:
    // Grows with the largest of the object's scales.
    float Radius = 0.5f;

    Bounds WorldBounds() const override;
    std::optional<float> Sweep(const Ray& ray, float radius) const override;
};

}  // namespace cr
