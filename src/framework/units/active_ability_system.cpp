/*
 * Pairs active abilities with the components that keep their activators, through one system object
 * per game. Calls to add or remove an activator look the component up by the ability's instance
 * id; when the entry is absent or its component gone, one is found or made and entered anew.
 * Callers get the system only between its creation and its disposal.
 */
#include "framework/units/active_ability_system.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace cr {

namespace {

// Per game: a new game starts without one.
Handle<ActiveAbilitySystem> instance;
// Turned off by Dispose, so that Instance gives null from then on even while the handle still
// resolves.
bool isRunning = false;

}  // namespace

DESCRIBE(ActiveAbilitySystem) {}

void ActiveAbilitySystem::CreateInstance() {
    // An ability constructed while the engine shuts down must not bring the system back.
    if (instance || !Engine::Exists() || Engine::Current().IsShuttingDown()) {
        return;
    }
    isRunning = true;
    SceneObject& object = SceneObject::Create("ActiveAbilitySystem");
    object.KeepAcrossScenes();
    instance = object.AddComponent<ActiveAbilitySystem>();
    Log::Info("Active ability system initialized");
}

ActiveAbilitySystem* ActiveAbilitySystem::Instance() {
    return isRunning ? instance.Get() : nullptr;
}

bool ActiveAbilitySystem::IsRunning() {
    return isRunning && instance;
}

void ActiveAbilitySystem::AddActivator(IActiveAbility& ability, const Object* activator) {
    if (ActiveComponent* component = Find(ability)) {
        component->AddActivator(activator);
    }
}

bool ActiveAbilitySystem::RemoveActivator(IActiveAbility& ability, const Object* activator) {
    ActiveComponent* component = Find(ability);
    return component && component->RemoveActivator(activator);
}

ActiveComponent* ActiveAbilitySystem::Find(IActiveAbility& ability) {
    const auto found = _activeComponents.find(ObjectOf(&ability)->GetInstanceID());
    if (found != _activeComponents.end() && found->second) {
        return found->second.Get();
    }
    return CreateActiveComponent(ability);
}

ActiveComponent* ActiveAbilitySystem::CreateActiveComponent(IActiveAbility& ability) {
    auto* component = dynamic_cast<AbilityBase*>(&ability);
    if (!component) {
        Log::Error("An active ability must be a scene component");
        return nullptr;
    }
    ActiveComponent* chosen = nullptr;
    const auto candidates = component->GetObject().GetComponents<ActiveComponent>();
    for (ActiveComponent* candidate : candidates) {
        if (candidate->Ability() == component) {
            chosen = candidate;
            break;
        }
    }
    // A free component is taken only when the first loop found none that serves the ability. In a
    // single loop, a free one standing ahead of the serving one would win, and the ability would
    // end up with two.
    for (ActiveComponent* candidate : candidates) {
        if (!chosen && !candidate->Ability()) {
            chosen = candidate;
        }
    }
    if (!chosen) {
        chosen = &component->GetObject().AddComponent<ActiveComponent>();
    }
    chosen->Bind(component);
    _activeComponents[component->GetInstanceID()] = chosen;
    return chosen;
}

void ActiveAbilitySystem::Dispose() {
    LifetimeBehaviour::Dispose();
    Log::Info("Destroyed ActiveAbilitySystem");
    isRunning = false;
}

}  // namespace cr
