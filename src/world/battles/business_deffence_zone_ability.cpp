/*
 * Works out how strong a business's defenders are and writes that strength into the stats of
 * workers and enemies. Filters track the businesses and the workers employed here; a change in
 * workers, in a damage parameter or in the hero sends the new Power to PowerChangedAction. The
 * zone is itself the damage modifier of its workers, while one shared health modifier serves them
 * all. When a storage wave starts, its power is compared with Power, and the health of both sides
 * is set to favour the stronger one.
 */
#include "world/battles/business_deffence_zone_ability.h"

#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/location/location_unit.h"
#include "framework/filters/unit_manager.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"
#include "world/battles/storage_battle_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(BusinessDeffenceZoneAbility) {
    FIELD(_damageParameterTypeConfig);
    FIELD(_damageParameterStatConfig).Required();
    FIELD(_healthParameterStatConfig).Required();
}

int BusinessDeffenceZoneAbility::EmployedCount() const {
    return _employedWorkers ? static_cast<int>(_employedWorkers->Count()) : 0;
}

double BusinessDeffenceZoneAbility::DamageByBuilds() const {
    // The sum starts at 15, which is also the answer before Initialize or without a parameter
    // type. Parameters of 2 and 3 on two businesses make it 20.
    double damage = 15.0;
    if (!_businesses || !_damageParameterTypeConfig) {
        return damage;
    }
    for (const Business& business : *_businesses) {
        const auto* container = business.GetAbility<ParameterContainerAbility>();
        if (const Parameter* parameter = container ? container->TryGetParameter(_damageParameterTypeConfig) : nullptr) {
            damage += parameter->Value();
        }
    }
    return damage;
}

double BusinessDeffenceZoneAbility::GetHeroPower() const {
    const auto* appointment = _heroAppointmentAbility.Get();
    return appointment && appointment->HeroItem() ? appointment->HeroItem()->Power() : 0;
}

float BusinessDeffenceZoneAbility::Power() const {
    // With 20 from the builds, 4 workers and a hero of 40, the power is 40 + 20 * 4 = 120; with no
    // workers the hero's 40 remains.
    return static_cast<float>(GetHeroPower() + DamageByBuilds() * EmployedCount());
}

float BusinessDeffenceZoneAbility::GetOneUnitPower() const {
    const int workers = EmployedCount();
    // The hero's power is shared out among the workers: in the same case 20 + 40 / 4 = 30, and
    // four times that is Power again. With no workers there is nobody to divide by.
    return workers == 0 ? 0 : static_cast<float>(DamageByBuilds() + GetHeroPower() / workers);
}

void BusinessDeffenceZoneAbility::Initialize() {
    Base::Initialize();
    Business* self = &Unit();
    _businesses = NewFilter<Business>().Build(_disposable);
    _employedWorkers = NewFilter<Character>()
                           .With<CharacterWorkerAbility, CharacterEmployedAbility>()
                           .Without<CharacterDestroyedAbility>()
                           .WithAdditionalRule([self](Character& worker) {
                               return worker.GetAbility<CharacterEmployedAbility>()->Business.Get() == self;
                           })
                           .Build(_disposable);
    _employedWorkers->AddedAction.AddListener(this, &BusinessDeffenceZoneAbility::WorkersAddedHandle)
        .AddTo(_disposable);
    _employedWorkers->RemovedAction.AddListener(this, &BusinessDeffenceZoneAbility::WorkersRemovedHandle)
        .AddTo(_disposable);
    // The listeners above hear of later changes; workers already employed are taken in here.
    for (Character& worker : *_employedWorkers) {
        WorkersAddedHandle(worker);
    }
    if (auto* location = _unitManager->Get<LocationUnit>()) {
        if (auto* battle = location->GetAbility<StorageBattleAbility>()) {
            Handle<StorageBattleAbility> battleHandle(battle);
            // The target is ignored: the zone reacts to each storage wave, whichever business it
            // is aimed at.
            battle->BattleStartedAction
                .AddListener(this,
                             [this, battleHandle](Business*) {
                                 if (battleHandle) {
                                     BattleStartAction(battleHandle->BattlePower(), battleHandle->Enemies());
                                 }
                             })
                .AddTo(_disposable);
        }
    }
    for (Business& business : *_businesses) {
        WatchBusiness(business);
    }
    _businesses->AddedAction.AddListener(this, &BusinessDeffenceZoneAbility::WatchBusiness).AddTo(_disposable);
    _heroAppointmentAbility = GetAbility<HeroAppointmentAbility>();
    if (auto* hero = _heroAppointmentAbility.Get()) {
        hero->OnAppointmentChangeAction.AddListener(this, [this] { PowerChangedAction.Invoke(Power()); })
            .AddTo(_disposable);
        hero->OnHeroLevelChangeAction.AddListener(this, [this] { PowerChangedAction.Invoke(Power()); })
            .AddTo(_disposable);
    }
}

void BusinessDeffenceZoneAbility::WatchBusiness(Business& business) {
    const auto* container = business.GetAbility<ParameterContainerAbility>();
    if (Parameter* parameter = container && _damageParameterTypeConfig
                                   ? container->TryGetParameter(_damageParameterTypeConfig)
                                   : nullptr) {
        // Power sums the parameters of all the businesses, so a level gained in another one
        // changes this one's power too.
        parameter->OnLevelChanged.AddListener(this, [this] { PowerChangedAction.Invoke(Power()); }).AddTo(_disposable);
    }
}

void BusinessDeffenceZoneAbility::WorkersAddedHandle(Character& worker) {
    // The damage modifier works out the current power each time it is asked, so it holds no number
    // that would have to be updated when the power changes.
    if (Stat* damage = StatsContainerAbility::StatOf(worker, _damageParameterStatConfig)) {
        damage->AddModifier(*this);
    }
    if (Stat* health = StatsContainerAbility::StatOf(worker, _healthParameterStatConfig)) {
        health->AddModifier(_healthModifier);
    }
    PowerChangedAction.Invoke(Power());
}

void BusinessDeffenceZoneAbility::WorkersRemovedHandle(Character& worker) {
    // Removal names the same objects that were added, so that a worker who leaves does not keep
    // this zone's numbers.
    if (Stat* damage = StatsContainerAbility::StatOf(worker, _damageParameterStatConfig)) {
        damage->RemoveModifier(*this);
    }
    if (Stat* health = StatsContainerAbility::StatOf(worker, _healthParameterStatConfig)) {
        health->RemoveModifier(_healthModifier);
    }
    PowerChangedAction.Invoke(Power());
}

void BusinessDeffenceZoneAbility::BattleStartAction(float battlePower, const std::vector<Handle<Character>>& enemies) {
    const float power = Power();
    // A tie counts for the defenders.
    const bool isStronger = battlePower <= power;
    // At power 120 and 30 per unit, a wave of 100 gives workers 30 * 10 = 300 health and enemies
    // 120 * 0.5 * 3 = 180; a wave of 200 gives them 15 and 2000.
    _healthModifier.Health = GetOneUnitPower() * (isStronger ? 10 : 0.5f);
    for (const Handle<Character>& enemy : enemies) {
        Stat* health = enemy ? StatsContainerAbility::StatOf(*enemy, _healthParameterStatConfig) : nullptr;
        if (!health) {
            continue;
        }
        // Each enemy gets its own modifier, held by pointer so that its address stays put while
        // the vector grows.
        auto& modifier = _enemyModifiers.emplace_back(std::make_unique<HealthModifier>());
        modifier->Health = isStronger ? power * 0.5f * 3 : battlePower * 10;
        health->AddModifier(*modifier);
    }
}

void BusinessDeffenceZoneAbility::Dispose() {
    _disposable.Dispose();
    Base::Dispose();
}

}  // namespace cr
