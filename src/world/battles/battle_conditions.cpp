/*
 * Answers three yes-or-no questions about fights on the current location and tells callers when an
 * answer may have changed. Each condition looks its battle ability up at the moment of the call,
 * so IsValid follows the live state. AddChangeValidCallback ties the caller's callback to that
 * ability's events; the callback carries no answer, which has to be read again through IsValid.
 */
#include "world/battles/battle_conditions.h"

#include "economy/location/location_unit.h"
#include "framework/filters/unit_manager.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/battles/storage_battle_ability.h"

namespace cr {

namespace {

// Null both when there is no location and when it lacks the ability; the conditions take either as
// not valid.
template <class A>
A* FindOnLocation(const IUnitManager& units) {
    const auto* location = units.Get<LocationUnit>();
    return location ? location->GetAbility<A>() : nullptr;
}

}  // namespace

DESCRIBE(BattleActiveCondition) {}

bool BattleActiveCondition::IsValid(const ConditionArguments&) const {
    const auto* battle = FindOnLocation<BaseBattleAbility>(*_unitManager);
    return battle && battle->BattleActive();
}

void BattleActiveCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    if (auto* battle = FindOnLocation<BaseBattleAbility>(*_unitManager)) {
        // The callback is captured by copy, since the reference parameter may not outlive this
        // call while the listener does.
        battle->BattleStartedAction.AddListener(this, [callback](Business*) { callback(); }).AddTo(group);
        battle->BattleEndedAction.AddListener(this, [callback] { callback(); }).AddTo(group);
    }
}

DESCRIBE(BattlePreActiveCondition) {}

bool BattlePreActiveCondition::IsValid(const ConditionArguments&) const {
    const auto* battle = FindOnLocation<StorageBattleAbility>(*_unitManager);
    return battle && battle->IsWaitBattle();
}

void BattlePreActiveCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    if (auto* battle = FindOnLocation<StorageBattleAbility>(*_unitManager)) {
        // The wait changing, the wave starting and the wave ending all bear on the answer. The
        // flag sent with the first is dropped, as IsWaitBattle is asked instead.
        battle->WaitStartAttackAction.AddListener(this, [callback](bool) { callback(); }).AddTo(group);
        battle->BattleStartedAction.AddListener(this, [callback](Business*) { callback(); }).AddTo(group);
        battle->BattleEndedAction.AddListener(this, [callback] { callback(); }).AddTo(group);
    }
}

DESCRIBE(LocationAreaBattleActiveCondition) {}

bool LocationAreaBattleActiveCondition::IsValid(const ConditionArguments&) const {
    const auto* battle = FindOnLocation<LocationAreaBattleAbility>(*_unitManager);
    return battle && battle->IsAttack();
}

void LocationAreaBattleActiveCondition::AddChangeValidCallback(const Callback& callback,
                                                               IGroupedDisposable& group) const {
    if (auto* battle = FindOnLocation<LocationAreaBattleAbility>(*_unitManager)) {
        battle->RaidStartAction.AddListener(this, [callback] { callback(); }).AddTo(group);
        battle->RaidCompleteAction.AddListener(this, [callback] { callback(); }).AddTo(group);
    }
}

}  // namespace cr
