/*
 * Tests a cast against the enabled colliders one by one and sorts the hits; a ray is a sphere of
 * radius 0.
 */
#include "engine/physics/physics.h"

namespace cr {

std::vector<CastHit> Physics::Raycast(const Ray& ray, float maxDistance, const CastFilter& filter) const {
    return SphereCast(ray, 0, maxDistance, filter);
}

std::vector<CastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                         const CastFilter& filter) const {
    std::vector<CastHit> hits;
    for (const Handle<Collider>& collider : _colliders) {
        // The default mask has only bit 2 clear, so layer 2 gives 0 and layer 3 gives 1.
        const bool isOnLayer = (filter.Layers >> collider->GetObject().Layer() & 1) != 0;
        if (!isOnLayer || (collider->IsTrigger && !filter.HitsTriggers)) {
            continue;
        }
        const std::optional<float> distance = collider->Sweep(ray, radius);
        if (distance && *distance <= maxDistance) {
            hits.push_back({collider, *distance});
        }
    }
    // Being stable, the sort leaves hits at equal distance in the order their colliders were
    // enabled.
    std::ranges::stable_sort(hits, {}, &CastHit::Distance);
    return hits;
}

}  // namespace cr
