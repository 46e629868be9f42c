/*
 * Probes ahead with a sphere cast in each passive step and adds itself to the speed stat as a
 * modifier while the way is blocked. Other code that reads the stat slows down without knowing of
 * this ability. A clear probe takes the modifier off again.
 */
#include "world/characters/movement/stop_ability.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// Above zero, so a blocked character still creeps forward.
constexpr float BlockedSpeed = 0.1f;

}  // namespace

DESCRIBE(StopAbility) {
    FIELD(_moveSpeedConfig);
    FIELD(_collideLayers);
    FIELD(_distance);
    FIELD(_radius);
}

float StopAbility::ModifyValue(float /*value*/) {
    return BlockedSpeed;
}

void StopAbility::Construct() {
    _statsContainer = GetAbility<StatsContainerAbility>();
    _moveSpeed = _statsContainer ? _statsContainer->GetStatByConfig(_moveSpeedConfig) : nullptr;
    if (!_moveSpeed) {
        Log::Error(Format("Unit doesn't has stat {0} on {1}", _moveSpeedConfig ? _moveSpeedConfig->AssetName() : "null",
                          Unit().GetObject().Name()));
    }
}

void StopAbility::PassiveAct() {
    if (!_moveSpeed) {
        return;
    }
    // The start comes from this ability's object but the direction from the character, so turning
    // the marker does not turn the probe.
    const Ray probe{GetTransform().Position(), Unit().GetTransform().Forward()};
    const std::vector<CastHit> hits =
        System<Physics>().SphereCast(probe, _radius, _distance, {.Layers = _collideLayers, .HitsTriggers = false});
    const bool isBlocked =
        std::ranges::any_of(hits, [this](const CastHit& hit) { return hit.Collider && !IsOwnCollider(*hit.Collider); });
    if (isBlocked) {
        // Runs again in each blocked step, and relies on the stat holding a modifier only once.
        _moveSpeed->Stat.AddModifier(*this);
    } else {
        _moveSpeed->Stat.RemoveModifier(*this);
    }
}

bool StopAbility::IsOwnCollider(const Collider& collider) const {
    // Climbs the parents, so a collider on a nested child also counts as the character's own.
    for (const Transform* transform = &collider.GetTransform(); transform; transform = transform->Parent()) {
        if (&transform->GetObject() == &Unit().GetObject()) {
            return true;
        }
    }
    return false;
}

}  // namespace cr
