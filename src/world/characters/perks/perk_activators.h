#pragma once

#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/updates/updatable.h"
#include "world/characters/attack/ability_state.h"

namespace cr {

class HealthAbility;
class PerkAbility;
class SelectionAbility;
class StatConfig;
class StatElement;
struct Damage;

// Holds its perk (the nearest one on this object or above) locked from the perk's first activation until its own
// condition is met. It locks once and lets go once.
class PerkActivator : public LifetimeBehaviour {
    REFLECTED(PerkActivator, LifetimeBehaviour)

public:
    cr::PerkAbility* PerkAbility() const { return _perkAbility.Get(); }

protected:
    void Construct() override;
    void Dispose() override {
        _firstActivation.Dispose();
        _disposable.Dispose();
    }
    virtual void InitializeActivator(cr::PerkAbility& perk);
    virtual void UpdateActivator(cr::PerkAbility&, AbilityState) {}
    void Release();

    CompositeDisposable _disposable;

private:
    void OnFirstActivation(cr::PerkAbility& perk);

    Handle<cr::PerkAbility> _perkAbility;
    Subscription _firstActivation;
};

// Lets go once a blow leaves the character below a share of its health.
class HealthPercentPerkActivator : public PerkActivator {
    REFLECTED(HealthPercentPerkActivator, PerkActivator)

private:
    void Initialize() override;
    void OnDamaged(HealthAbility& health, const Damage& damage);

    float _healthPercentEdge = 0.15f;
    Handle<HealthAbility> _healthAbility;
};

// Lets go in the first frame after locking in which the character has a target within its attack range. Should the
// perk be off in that frame, the lock stays for good.
class SelectEnemyPerkActivator : public PerkActivator, public IUpdatable {
    REFLECTED(SelectEnemyPerkActivator, PerkActivator)

private:
    void Initialize() override;
    void Dispose() override;
    void InitializeActivator(cr::PerkAbility& perk) override;
    void OnUpdate() override;

    const StatConfig* _attackRangeConfig = nullptr;
    Handle<SelectionAbility> _selectionAbility;
    Handle<StatElement> _attackRangeStat;
};

// Locks and never lets go: a perk that carries one is kept for a feature that unlocks it.
class StartPerkActivator : public PerkActivator {
    REFLECTED(StartPerkActivator, PerkActivator)
};

}  // namespace cr
