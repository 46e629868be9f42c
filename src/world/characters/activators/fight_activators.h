#pragma once

#include <vector>

#include "framework/activators/ability_activator.h"
#include "framework/updates/updatable.h"
#include "world/characters/character.h"

namespace cr {

class HealthAbility;
class SelectionAbility;
class Stat;
class StatConfig;

// Switches an ability of a fighter on while its target is within its attack range. Decided in every frame.
class CanAttackBehaviourActivator : public AbilityActivator, public IUpdatable {
    REFLECTED(CanAttackBehaviourActivator, AbilityActivator)

public:
    void OnUpdate() override;

private:
    void OnInitialize() override;
    void OnDispose() override { DisableUpdates(); }

    const StatConfig* _attackRangeConfig = nullptr;
    Handle<SelectionAbility> _selectionAbility;
    Stat* _attackRange = nullptr;  // in a stat element of the same character
};

// Switches an ability of a fighter on while it may look for a target and an enemy that can be picked is about:
// anywhere, or with the radius condition within the radius. Enemies are the characters of other groups that can be
// selected; they count from their initialization until they are killed or gone.
class HasEnemiesActivator : public AbilityActivator, public IUpdatable, public ILifetimePerceiver<Character> {
    REFLECTED(HasEnemiesActivator, AbilityActivator)

public:
    void OnUpdate() override { Decide(); }
    void OnInitialized(Character& character) override;
    void OnDisposed(Character& character) override { Forget(character); }

private:
    struct Enemy {
        Handle<cr::Character> Character;
        CompositeDisposable Listeners;
    };

    void OnConstruct() override;
    void OnInitialize() override;
    void OnDispose() override;
    void Forget(const Character& character);
    void Decide();
    bool Counts(const Enemy& enemy) const;

    bool _useRadiusCondition = false;
    float _radius = 10;
    std::vector<std::unique_ptr<Enemy>> _enemies;
    Handle<Character> _unit;
    Handle<SelectionAbility> _selectionAbility;
    CompositeDisposable _disposable;
};

// Switches an ability on while its character is alive. A heal does not switch it back on.
class HealthActivator : public AbilityActivator {
    REFLECTED(HealthActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override { _disposable.Dispose(); }
    void Decide();

    Handle<HealthAbility> _healthAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
