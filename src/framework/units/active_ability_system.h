#pragma once

#include <unordered_map>

#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/units/active_component.h"

namespace cr {

// Gives every active ability its ActiveComponent as soon as the ability is constructed. It lives on the scene object
// "ActiveAbilitySystem", which outlasts scene loads, from the first need of it to the end of the game.
class ActiveAbilitySystem : public LifetimeBehaviour, public ILifetimePerceiver<IActiveAbility> {
    REFLECTED(ActiveAbilitySystem, LifetimeBehaviour)

public:
    // Creates the system when there is none and the game runs.
    static void CreateInstance();
    // Null while the system is not running.
    static ActiveAbilitySystem* Instance();
    static bool IsRunning();

    void AddActivator(IActiveAbility& ability, const Object* activator);
    bool RemoveActivator(IActiveAbility& ability, const Object* activator);
    // The component that serves the ability: one of its object's that serves it already or serves none, else a new
    // one. Null, with the fault logged, for an ability that is no scene component.
    ActiveComponent* CreateActiveComponent(IActiveAbility& ability);

private:
    void Dispose() override;
    void OnConstructed(IActiveAbility& ability) override { CreateActiveComponent(ability); }

    ActiveComponent* Find(IActiveAbility& ability);

    std::unordered_map<ObjectId, Handle<ActiveComponent>> _activeComponents;  // by ability
};

}  // namespace cr
