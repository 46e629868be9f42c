#pragma once

#include <memory>

#include "engine/services/injected.h"
#include "framework/activators/activator_controller.h"
#include "framework/filters/unit_manager.h"
#include "quests/conditions/i_condition.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class CameraUnit;

// An activator's flag that follows a rule.
class ConditionActivatorController : public ActivatorController {
    REFLECTED(ConditionActivatorController, ActivatorController)

public:
    const ICondition& Condition() const { return *_condition; }

private:
    void OnInjected() override;
    void OnInitialize() override;
    bool GetState() const override { return _condition->IsValid(); }

    std::shared_ptr<ICondition> _condition;
};

// Whether the city camera is zoomed in, out, or within a band of its own. The border between in and out belongs to
// both. Without a camera, or before it knows its zoom, no band holds.
class CameraZoomCondition : public Object, public ICondition {
    REFLECTED(CameraZoomCondition, Object)

public:
    enum class Condition { High, Low, Manual };

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // A camera without a zoom logs an error and calls nothing back.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    // Looked for again once the last one is gone, as with a new location.
    CameraUnit* Camera() const;

    Condition _condition = Condition::High;
    float _manualZoomFrom = 0;
    float _manualZoomTo = 0;
    Injected<IUnitManager> _unitManager;
    mutable Handle<CameraUnit> _camera;
};

// Whether a game unit carries a marker ability of exactly the class T: the configured unit, or else the first game
// unit that the rule is asked about. Only a configured unit can call back.
template <class T>
class HasAbilityCondition : public Object, public ICondition {
    REFLECTED_TEMPLATE(HasAbilityCondition, Object) { FIELD(_unit).Optional(); }

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override {
        const GameUnit* unit = _unit ? _unit.Get() : arguments.Find<GameUnit>();
        return unit && unit->HasAbility<T>();
    }
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override {
        if (!_unit) {
            return;
        }
        _unit->AbilityAdded.AddListener(this, callback).AddTo(group);
        _unit->AbilityRemoved.AddListener(this, callback).AddTo(group);
    }
    // Kept for the editor's menu, which has nothing to take the unit from here.
    void FromSelectionParent() {}

private:
    Handle<GameUnit> _unit;
};

}  // namespace cr
