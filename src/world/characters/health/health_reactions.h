#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

// An ability that follows its character's health while it is active.
class HealthReactionAbility : public Ability<Character> {
    REFLECTED(HealthReactionAbility, Ability<Character>)

private:
    virtual void OnKilled() {}
    virtual void OnDamaged(float /*normalizedHealth*/) {}
    virtual void OnHealed(float /*normalizedHealth*/) {}

    void OnActivated() final;
    void OnDeactivated() final { _disposable.Dispose(); }

    CompositeDisposable _disposable;
};

// Removes the body some seconds after the killing blow, even if the ability goes off meanwhile.
class DestroyAfterDeathAbility : public HealthReactionAbility {
    REFLECTED(DestroyAfterDeathAbility, HealthReactionAbility)

    void OnKilled() override { Unit().StartRoutine(RemoveBody()); }
    Routine RemoveBody();

    float _delay = 2;
};

// Shows a wreck in place of a gang car while it is dead.
class CarExplosionOnDeathAbility : public HealthReactionAbility {
    REFLECTED(CarExplosionOnDeathAbility, HealthReactionAbility)

    void OnKilled() override { ShowWreck(true); }
    void OnHealed(float) override { ShowWreck(false); }
    void ShowWreck(bool shown);

    Handle<SceneObject> _normalCar;
    Handle<SceneObject> _explosionCar;
};

// A blow switches on the effect for the health that is left, and a heal switches that one off.
class EnableEffectsOnDamageAbility : public HealthReactionAbility {
    REFLECTED(EnableEffectsOnDamageAbility, HealthReactionAbility)

    void OnDamaged(float normalizedHealth) override { Switch(normalizedHealth, true); }
    void OnHealed(float normalizedHealth) override { Switch(normalizedHealth, false); }
    void Switch(float normalizedHealth, bool on);

    // From the lightest to the heaviest, each for an equal share of the health.
    std::vector<Handle<SceneObject>> _effects;
};

}  // namespace cr
