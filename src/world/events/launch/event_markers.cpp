/*
 * Registers the identity and state abilities of event spots, and picks the spot to use from a
 * filtered set. The pick is kept by identifier, not by pointer, so the caller can hand the same
 * string back later and get the same spot while it still passes the filter.
 */
#include "world/events/launch/event_markers.h"

#include "engine/frame/engine.h"
#include "engine/types/type.h"

namespace cr {

DESCRIBE(IdentificateAbility) {
    FIELD(Identifier).Required();
}

DESCRIBE(GangAttackActivatedMarker) {}
DESCRIBE(GangAttackCompleteMarker) {}
DESCRIBE(PoliceActivatedMarker) {}
DESCRIBE(PoliceCompleteMarker) {}
DESCRIBE(GraffitiActivatedMarker) {}
DESCRIBE(GraffitiPaintedMarker) {}
DESCRIBE(CollectableActivatedMarker) {}
DESCRIBE(CollectableInProgressMarker) {}
DESCRIBE(CollectableCollectedMarker) {}
DESCRIBE(TutorialMarker) {}

GameUnit* ChooseEventSpot(const UnitFilter<GameUnit>& spots, std::string& remembered) {
    std::vector<GameUnit*> active;
    for (GameUnit& unit : spots) {
        active.push_back(&unit);
    }
    const auto identifier = [](const GameUnit& unit) {
        const auto* identity = unit.GetAbility<IdentificateAbility>();
        // A unit without an identity yields an empty string.
        return identity ? identity->Identifier.Value : std::string();
    };
    for (GameUnit* unit : active) {
        // A tutorial spot wins even over a remembered one, and replaces it in the string.
        if (unit->GetAbility<TutorialMarker>()) {
            remembered = identifier(*unit);
            return unit;
        }
    }
    // An empty string must not be searched for, as it would match any spot without an identity.
    if (!remembered.empty()) {
        for (GameUnit* unit : active) {
            if (identifier(*unit) == remembered) {
                return unit;
            }
        }
    }
    if (active.empty()) {
        return nullptr;
    }
    GameUnit* chosen = GameRandom().Pick(active);
    remembered = identifier(*chosen);
    return chosen;
}

}  // namespace cr
