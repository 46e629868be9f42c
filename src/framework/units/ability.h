#pragma once

#include "engine/scene/component.h"
#include "framework/lifetime/lifetime.h"
#include "framework/units/holds.h"

namespace cr {

class UnitBase;

// Marks an ability that is on only while at least one activator holds it on.
class IActiveAbility {
public:
    virtual ~IActiveAbility() = default;
};

// Marks the component that holds an active ability off while it has no activator.
class IAbilityComponent {
public:
    virtual ~IAbilityComponent() = default;
};

// An ability that acts once a frame while it is active.
class IPassiveAbility {
public:
    virtual ~IPassiveAbility() = default;
    virtual void PassiveAct() = 0;
};

// One behaviour of a unit, on one of the unit's child objects. Derive from Ability<T>.
// It is active exactly while nothing holds it off, and reports its state once when it is initialized, whatever it is.
class AbilityBase : public Component, public ILifetime, public Holds<AbilityBase, void> {
    REFLECTED(AbilityBase, Component)

public:
    // The unit's own activity never switches this ability.
    bool IgnoreUnitDeactivation = false;

    DisposableAction<AbilityBase&> Activated;
    DisposableAction<AbilityBase&> Deactivated;

    bool IsActive() const { return _isActive; }
    UnitBase* BaseUnit() const { return _unit.Get(); }

    // Nothing but the lack of an activator holds it off.
    bool IsAvailable() const;

    // For an IActiveAbility, through its ActiveComponent; any other ability takes no activators.
    void AddActivator(const Object* activator);
    bool RemoveActivator(const Object* activator);
    int ActivatorsCount() const;

protected:
    // All of a unit's abilities are constructed before any is initialized.
    virtual void Construct() {}
    virtual void Initialize() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void Dispose() {}
    virtual void Destroy() {}

private:
    friend class UnitBase;
    friend Holds;

    virtual bool Serves(const UnitBase& unit) const = 0;

    void AbilityConstruct(UnitBase& unit);
    void AbilityInitialize();
    void AbilityDispose();
    void UpdateState();

    void OnEnabled() final;
    void OnDisabled() final;
    void OnDestroyed() final;

    Handle<UnitBase> _unit;
    std::vector<Handle<AbilityBase>> _innerAbilities;  // those below this one's object, which go off with it
    bool _isActive = false;
    bool _canUpdateState = false;
    bool _firstUpdateState = true;
};

// An ability of the unit class T.
template <class T>
class Ability : public AbilityBase {
    REFLECTED_TEMPLATE(Ability, AbilityBase) {}

public:
    T& Unit() const {
        Require(BaseUnit(), "The ability has no unit");
        return static_cast<T&>(*BaseUnit());
    }
    // A sibling, or null.
    template <class A>
    A* GetAbility() const {
        return Unit().template GetAbility<A>();
    }

private:
    bool Serves(const UnitBase& unit) const final { return dynamic_cast<const T*>(&unit) != nullptr; }
};

}  // namespace cr
