/*
 * Declares rules on the state of the world: seven on markers, made by one macro, and one on squad
 * battles. The marker rules take their whole behaviour from HasAbilityCondition and differ only in
 * the marker type. The battle rule holds its ability by handle and implements the condition
 * interface itself.
 */
#pragma once

#include "quests/conditions/activator_conditions.h"
#include "world/battles/squad_battle_ability.h"
#include "world/events/launch/event_markers.h"

namespace cr {

// The states of the city events' spots, for activators: whether the spot carries the marker.
#define CR_MARKER_CONDITION(Condition, Marker)             \
    class Condition : public HasAbilityCondition<Marker> { \
        REFLECTED(Condition, HasAbilityCondition<Marker>)  \
    }

// Each line declares a full class; this one derives from
// HasAbilityCondition<CollectableActivatedMarker>. The macro's body ends without a semicolon, so
// the one written here closes the class.
CR_MARKER_CONDITION(HasCollectableActivatedMarkerCondition, CollectableActivatedMarker);
CR_MARKER_CONDITION(HasCollectableCollectedMarkerCondition, CollectableCollectedMarker);
CR_MARKER_CONDITION(HasCollectableInProgressMarkerCondition, CollectableInProgressMarker);
CR_MARKER_CONDITION(HasGangAttackActivatedMarkerCondition, GangAttackActivatedMarker);
CR_MARKER_CONDITION(HasGraffitiActivatedMarkerCondition, GraffitiActivatedMarker);
CR_MARKER_CONDITION(HasGraffitiPaintedMarkerCondition, GraffitiPaintedMarker);
CR_MARKER_CONDITION(HasPoliceActivatedMarkerCondition, PoliceActivatedMarker);

#undef CR_MARKER_CONDITION

// Whether a squad battle is being fought.
class SquadBattleActiveCondition : public Object, public ICondition {
    REFLECTED(SquadBattleActiveCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    // May be empty: the rule is then false and adds no listeners.
    Handle<SquadBattleAbility> _squadBattleAbility;
};

}  // namespace cr
