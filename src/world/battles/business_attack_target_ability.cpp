/*
 * Takes the hits on a business and turns them into its destruction and the loss of the workers
 * inside. Activation builds a live filter of those workers. Damage counts health down and, once it
 * is used up, shows the effect, tells the listeners and strikes the workers, in that order.
 */
#include "world/battles/business_attack_target_ability.h"

#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"

namespace cr {

DESCRIBE(BusinessAttackTargetAbility) {
    FIELD(_isDestroy);
    FIELD(_health);
    FIELD(_destroyEffect).Optional();
}

void BusinessAttackTargetAbility::OnActivated() {
    _disposable.Dispose();
    Business* self = &Unit();
    _employedWorkers = NewFilter<Character>()
                           .With<CharacterWorkerAbility, CharacterEmployedAbility>()
                           .Without<CharacterDestroyedAbility>()
                           .WithAdditionalRule([self](Character& worker) {
                               return worker.GetAbility<CharacterEmployedAbility>()->Business.Get() == self;
                           })
                           .Build(_disposable);
}

void BusinessAttackTargetAbility::Damage(int value) {
    // With the flag off, a hit brings up the effect and leaves health, listeners and workers
    // alone.
    if (!_isDestroy) {
        ShowDestroyEffect();
        return;
    }
    // Three hits of 4 take 10 to 6, 2 and -2, and the third goes on to the destruction; a later
    // hit skips the subtraction and runs the destruction again.
    if (_health >= 1) {
        _health -= value;
        if (_health > 0) {
            return;
        }
    }
    ShowDestroyEffect();
    BusinessDestroyAction.Invoke();
    if (!_employedWorkers) {
        return;
    }
    // Handles are copied out first, because striking a worker can change the live filter during
    // the walk.
    std::vector<Handle<Character>> workers;
    for (Character& worker : *_employedWorkers) {
        workers.emplace_back(worker);
    }
    for (const Handle<Character>& worker : workers) {
        if (auto* health = worker ? worker->GetAbility<HealthAbility>() : nullptr) {
            health->Damage({.Amount = 2 * health->MaxHealth()});
        }
    }
}

void BusinessAttackTargetAbility::ShowDestroyEffect() {
    if (_destroyEffectInstance || !_destroyEffect) {
        return;
    }
    _destroyEffectInstance =
        cr::Instantiate(*_destroyEffect, nullptr, {Unit().GetTransform().Position(), Quat(1, 0, 0, 0)});
}

void BusinessAttackTargetAbility::Dispose() {
    if (_destroyEffectInstance) {
        cr::Destroy(_destroyEffectInstance.Get());
    }
    _disposable.Dispose();
    Base::Dispose();
}

}  // namespace cr
