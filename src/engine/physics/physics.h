#pragma once

#include <cstdint>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/physics/collider.h"

namespace cr {

// Bit n stands for layer n.
using LayerMask = int;

struct CastFilter {
    // Objects on this layer are only hit by a cast that asks for it.
    static constexpr int IgnoreCastsLayer = 2;

    LayerMask Layers = ~(1 << IgnoreCastsLayer);
    bool HitsTriggers = true;
};

struct CastHit {
    Handle<cr::Collider> Collider;
    float Distance = 0;
};

// Finds the colliders along a line: System<Physics>().Raycast(...). Nothing moves or collides by itself.
class Physics : public EngineSystem {
public:
    // Every hit, nearest first.
    std::vector<CastHit> Raycast(const Ray& ray, float maxDistance, const CastFilter& filter = {}) const;
    std::vector<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                    const CastFilter& filter = {}) const;

    // For Collider.
    void Add(Collider& collider) { _colliders.emplace_back(collider); }
    void Remove(const Collider& collider) { std::erase(_colliders, &collider); }

private:
    std::vector<Handle<Collider>> _colliders;
};

}  // namespace cr
