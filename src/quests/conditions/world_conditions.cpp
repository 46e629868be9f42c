/*
 * Implements rules on abilities, characters and districts. The first two read their unit directly
 * on each question. The district rule would have to scan every district, so a shared processor
 * does the scan when a district appears or changes status, and the condition only returns the
 * stored result.
 */
#include "quests/conditions/world_conditions.h"

#include "framework/filters/unit_filter.h"
#include "framework/units/ability.h"
#include "world/areas/area.h"
#include "world/areas/area_status_ability.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"

namespace cr {

DESCRIBE(CharacterAbilityActiveCondition) {
    FIELD(Ability).Required();
}

DESCRIBE(CharacterAliveCondition) {
    FIELD(Character).Required();
}

DESCRIBE(HasNonCapturedAreaConditionProcessor) {}

DESCRIBE(HasNonCapturedAreaCondition) {}

bool CharacterAbilityActiveCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    return Ability && Ability->IsActive();
}

void CharacterAbilityActiveCondition::AddChangeValidCallback(const Callback& callback,
                                                             IGroupedDisposable& group) const {
    // With no ability at this moment nothing is subscribed, so the handle must be filled before
    // holders subscribe.
    if (!Ability) {
        return;
    }
    Ability->Activated.AddListener(this, [callback](AbilityBase&) { callback(); }).AddTo(group);
    Ability->Deactivated.AddListener(this, [callback](AbilityBase&) { callback(); }).AddTo(group);
}

bool CharacterAliveCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    // A missing character and a character without health both end as a null pointer, hence as not
    // alive.
    const auto* health = Character ? Character->GetAbility<HealthAbility>() : nullptr;
    return health && health->IsAlive();
}

void CharacterAliveCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    auto* health = Character ? Character->GetAbility<HealthAbility>() : nullptr;
    if (!health) {
        return;
    }
    health->DeathAction.AddListener(this, [callback](HealthAbility&, const Damage&) { callback(); }).AddTo(group);
    // Heals are followed because one may bring a dead character back; most likely the answer is
    // unchanged, and the holder asks again.
    health->HealAction.AddListener(this, [callback](HealthAbility&, const Heal&) { callback(); }).AddTo(group);
}

void HasNonCapturedAreaConditionProcessor::Initialize() {
    _areas = NewFilter<Area>().With<AreaStatusAbility>().Build(Disposable);
    // Covers districts that enter the filter later; the loop below takes those already in it.
    _areas->AddedAction.AddListener(this, &HasNonCapturedAreaConditionProcessor::Watch).AddTo(Disposable);
    for (Area& area : *_areas) {
        Watch(area);
    }
}

void HasNonCapturedAreaConditionProcessor::Watch(Area& area) {
    // Used unchecked, as the filter lets in only districts that have this ability.
    area.GetAbility<AreaStatusAbility>()
        ->StatusChangedAction.AddListener(this, [this](AreaStatus) { Update(); })
        .AddTo(Disposable);
    // The new district may already decide the answer, without any status change to come.
    Update();
}

void HasNonCapturedAreaConditionProcessor::Update() {
    bool hasNonCaptured = false;
    for (const Area& area : *_areas) {
        // One district that isn't Defeated is enough. With statuses Defeated and something else
        // the answer is true; once the second is Defeated too, the loop finds none and it turns
        // false.
        if (area.GetAbility<AreaStatusAbility>()->CurrentStatus() != AreaStatus::Defeated) {
            hasNonCaptured = true;
            break;
        }
    }
    // Runs once per district during Initialize, but SetValid keeps equal results from raising the
    // action.
    SetValid(hasNonCaptured);
}

}  // namespace cr
