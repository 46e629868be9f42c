#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/lifetime/lifetime.h"
#include "framework/units/ability.h"

namespace cr {

// Holds one active ability off, as its deactivator, while nothing holds it on. It sits on the ability's own object;
// several active abilities of one object have one each.
class ActiveComponent : public Component, public IAbilityComponent, public ILifetimeObserver<IActiveAbility> {
    REFLECTED(ActiveComponent, Component)

public:
    DisposableAction<ActiveComponent&, const Object*> ActivatorAdded;
    DisposableAction<ActiveComponent&, const Object*> ActivatorRemoved;

    // Null while the component serves no ability.
    AbilityBase* Ability() const { return _ability.Get(); }
    // Takes over observing the ability's life; its deactivators stay as they are.
    void Bind(AbilityBase* ability);

    // Adding one that is present, or removing one that is absent, changes nothing and raises nothing.
    void AddActivator(const Object* activator);
    bool RemoveActivator(const Object* activator);
    int ActivatorsCount() const { return static_cast<int>(_activators.size() + _systemActivators.size()); }
    // For the debug panel: the classes of the activators that are not scene parts.
    std::vector<std::string> ObjectActivators() const;

private:
    void OnInitialized(IActiveAbility&) override { UpdateAbility(); }
    void OnDisposed(IActiveAbility&) override;
    void OnDestroyed() override { Bind(nullptr); }
    void UpdateAbility();

    Handle<AbilityBase> _ability;
    std::vector<Handle<Object>> _activators;        // scene objects and components, by instance id
    std::vector<Handle<Object>> _systemActivators;  // everything else
};

// How code switches an active ability on and off.
class ActiveComponentExtensions {
public:
    // The ability goes on with its first activator, unless something else holds it off. Nothing happens while the
    // active ability system is not running.
    static void AddActivator(IActiveAbility& ability, const Object* activator);
    // True when the activator was present, and while the system is not running.
    static bool RemoveActivator(IActiveAbility& ability, const Object* activator);
    // Nothing but the lack of an activator holds the ability off.
    static bool IsAvailable(const AbilityBase& ability);
};

}  // namespace cr
