#pragma once

#include <memory>

#include "economy/business/business.h"
#include "framework/filters/unit_filter.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class Character;
class HeroAppointmentAbility;
class ParameterTypeConfig;
class StatConfig;
class StorageBattleAbility;

// Turns the workers of a business into the defenders of the storage waves. Its power grows with the workers it
// employs, with the damage parameters of every business of the location and with its appointed hero; the workers'
// damage follows that power, and at each wave the health of both sides is set from the two powers. While a wave is
// on, the workers leave their work and go for the rivals, wherever these strike.
class BusinessDeffenceZoneAbility : public Ability<Business>, public IModifier<float> {
    REFLECTED(BusinessDeffenceZoneAbility, Ability<Business>)

public:
    // Replaces a stat's value by its own.
    class HealthModifier : public Object, public IModifier<float> {
    public:
        float Health = 1;
        float ModifyValue(float) override { return Health; }
    };

    DisposableAction<float> PowerChangedAction;

    double DamageByBuilds() const;
    double GetHeroPower() const;
    float Power() const;
    float GetOneUnitPower() const;
    // A defender's damage: half of one unit's power, whatever the stat says.
    float ModifyValue(float) override { return GetOneUnitPower() * 0.5f; }

    // The health of both sides for a wave of this power.
    void BattleStartAction(float battlePower, const std::vector<Handle<Character>>& enemies);

private:
    void Initialize() override;
    void Dispose() override;
    void WorkersAddedHandle(Character& worker);
    void WorkersRemovedHandle(Character& worker);
    void WatchBusiness(Business& business);
    void ChangeHero() { PowerChangedAction.Invoke(Power()); }
    int EmployedCount() const;
    // The fight holds the defenders' selection on: they pick the rivals, and the rivals can pick them.
    void Defend(Character& worker);
    void StandDown(Character& worker);
    void StandDownAll();

    const ParameterTypeConfig* _damageParameterTypeConfig = nullptr;
    const StatConfig* _damageParameterStatConfig = nullptr;
    const StatConfig* _healthParameterStatConfig = nullptr;

    Injected<IUnitManager> _unitManager;
    std::shared_ptr<UnitFilter<Business>> _businesses;
    std::shared_ptr<UnitFilter<Character>> _employedWorkers;
    Handle<HeroAppointmentAbility> _heroAppointmentAbility;
    HealthModifier _healthModifier;
    std::vector<std::unique_ptr<HealthModifier>> _enemyModifiers;
    std::vector<Handle<Character>> _defenders;  // in the fight, from a wave's start to its end
    bool _isWaveOn = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
