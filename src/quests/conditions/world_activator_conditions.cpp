/*
 * Describes the marker conditions, which have no fields of their own, and implements the rule on
 * squad battles. That rule reads the ability's state on demand and uses the start and complete
 * actions only as signals to ask again.
 */
#include "quests/conditions/world_activator_conditions.h"

namespace cr {

DESCRIBE(HasCollectableActivatedMarkerCondition) {}
DESCRIBE(HasCollectableCollectedMarkerCondition) {}
DESCRIBE(HasCollectableInProgressMarkerCondition) {}
DESCRIBE(HasGangAttackActivatedMarkerCondition) {}
DESCRIBE(HasGraffitiActivatedMarkerCondition) {}
DESCRIBE(HasGraffitiPaintedMarkerCondition) {}
DESCRIBE(HasPoliceActivatedMarkerCondition) {}

DESCRIBE(SquadBattleActiveCondition) {
    FIELD(_squadBattleAbility);
}

bool SquadBattleActiveCondition::IsValid(const ConditionArguments&) const {
    // An empty handle reads as no battle.
    return _squadBattleAbility && _squadBattleAbility->IsBattleActive();
}

void SquadBattleActiveCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // The handle is checked only now: if it is empty, nothing is subscribed, and filling it later
    // adds no listener.
    if (!_squadBattleAbility) {
        return;
    }
    _squadBattleAbility->StartAction.AddListener(this, callback).AddTo(group);
    _squadBattleAbility->CompleteAction.AddListener(this, [callback](GameUnit*) { callback(); }).AddTo(group);
}

}  // namespace cr
