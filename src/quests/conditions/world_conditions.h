#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "quests/conditions/condition_processor.h"

namespace cr {

class AbilityBase;
class Area;
class Character;
template <class T>
class UnitFilter;

// Whether one ability of a character is switched on.
class CharacterAbilityActiveCondition : public Object, public ICondition {
    REFLECTED(CharacterAbilityActiveCondition, Object)

public:
    Handle<AbilityBase> Ability;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // On the ability's switching on and off.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
};

// Whether a character lives. One without health never counts as alive, and never calls back.
class CharacterAliveCondition : public Object, public ICondition {
    REFLECTED(CharacterAliveCondition, Object)

public:
    Handle<cr::Character> Character;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // On its death and on every heal.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
};

// Follows every district of the world: valid while one of them is not captured. Until a district is seen it is false;
// a district that goes away changes nothing until the next change of another.
class HasNonCapturedAreaConditionProcessor : public ConditionProcessor {
    REFLECTED(HasNonCapturedAreaConditionProcessor, ConditionProcessor)

public:
    void Initialize() override;

private:
    void Watch(Area& area);
    void Update();

    std::shared_ptr<UnitFilter<Area>> _areas;
};

// Some district is still to be captured.
class HasNonCapturedAreaCondition : public ConditionInstance<HasNonCapturedAreaConditionProcessor> {
    REFLECTED(HasNonCapturedAreaCondition, ConditionInstance<HasNonCapturedAreaConditionProcessor>)
};

}  // namespace cr
