/*
 * Follows the health ability's events and switches the listed parts accordingly. The subscriptions
 * go into _disposable, so Dispose ends them.
 */
#include "world/characters/health/death_ability.h"

#include "world/characters/health/health_ability.h"

namespace cr {

DESCRIBE(DeathAbility) {
    FIELD(_abilitisToDeactivate).Optional();
    FIELD(_objectsToDeactivate).Optional();
    FIELD(_componentsToDeactivate).Optional();
}

void DeathAbility::Construct() {
    // The character must have a health ability, as the result is used unchecked.
    const Handle health = GetAbility<HealthAbility>();
    health->Killed.AddListener(this, [this] { SetDead(true); }).AddTo(_disposable);
    health->Healed.AddListener(this, [this] { SetDead(false); }).AddTo(_disposable);
}

void DeathAbility::SetDead(bool dead) {
    // The loops below call through each handle, so empty ones are dropped first.
    std::erase(_abilitisToDeactivate, nullptr);
    std::erase(_objectsToDeactivate, nullptr);
    std::erase(_componentsToDeactivate, nullptr);
    for (AbilityBase* ability : _abilitisToDeactivate) {
        dead ? ability->AddDeactivator(this) : ability->RemoveDeactivator(this);
    }
    for (SceneObject* object : _objectsToDeactivate) {
        object->SetActive(!dead);
    }
    for (Component* component : _componentsToDeactivate) {
        component->SetEnabled(!dead);
    }
    // Set before the event, so listeners already read the new state.
    IsDead = dead;
    (dead ? DiedAction : RecoveryAction).Invoke(Unit());
}

}  // namespace cr
