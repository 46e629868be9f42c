/*
 * Sends a lone enemy at a business whenever the wave timer fills up. OnPassiveAct advances the
 * timer, raises the warning ahead of time and calls SpawnWave, which picks the target and sets the
 * enemy's strength. The timer goes back to zero only after a successful spawn, so a wave that
 * cannot start yet stays due. A forced attack takes the same path by filling the timer.
 */
#include "world/battles/storage_battle_ability.h"

#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/i_location_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "quests/conditions/i_condition.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "world/battles/battle_config.h"
#include "world/battles/business_deffence_zone_ability.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(StorageBattleAbility) {}

std::string StorageBattleAbility::SaveKey() {
    return ILocationManager::SaveKey() + "/StorageBattle";
}

// Waves count from 1 and the table from 0. With powers 10, 20 and 30, waves 0 and 1 give 10, wave
// 3 gives 30, and so does every later one.
float StorageBattleAbility::BattlePower() const {
    const auto& powers = Config().PowerFromLevel;
    if (powers.empty()) {
        return 0;
    }
    const size_t index = static_cast<size_t>(std::max(BattleWave() - 1, 0));
    return static_cast<float>(index < powers.size() ? powers[index] : powers.back());
}

void StorageBattleAbility::Initialize() {
    LocationBattleAbility::Initialize();
    // The record of its own kind of wave, in place of the one that the location waves keep.
    LoadData(SaveKey());
}

void StorageBattleAbility::Dispose() {
    if (_locationManager->CurrentLocationIndex() != 0) {
        // Away from the first location the record is emptied before the base class disposes, so
        // the base finds no old wave data.
        _persistentData = {};
    }
    LocationBattleAbility::Dispose();
}

// Looks at the defence zone alone. SpawnWave also asks for a level and no running upgrade, so the
// timer can fill while there is still nobody to attack.
bool StorageBattleAbility::HasAttackableBusiness() const {
    for (const Business& business : *_businesses) {
        if (!business.GetAbility<BusinessDeffenceZoneAbility>()) {
            return true;
        }
    }
    return false;
}

void StorageBattleAbility::OnPassiveAct() {
    if (!Config().BattleEnable || !HasAttackableBusiness() || BattleActive()) {
        return;
    }
    if (Config().ConditionWorkTime && !Config().ConditionWorkTime->IsValid()) {
        return;
    }
    if (CurrentWaveTimer < TargetWaveTimer) {
        CurrentWaveTimer += DeltaTime();
    }
    // The flag lets the warning out once per wave. With a target of 300 it goes out when the timer
    // reaches 240; with a target of 60 or less, at once.
    if (!_isWaitBattle && TargetWaveTimer - CurrentWaveTimer <= WAIT_TIME) {
        _isWaitBattle = true;
        WaitStartAttackAction.Invoke(_isPopup);
        // Restored after each warning, so the false set by OnStartAttack quiets a single one.
        _isPopup = true;
    }
    // SpawnWave stands last because it changes the world: it must not run while a tutorial or an
    // earlier spawn holds the wave. When it fails, the full timer makes it try again in the next
    // frame.
    if (CurrentWaveTimer < TargetWaveTimer || _tutorialManager->InProgress() || _isSpawned || !SpawnWave()) {
        return;
    }
    CurrentWaveTimer = 0;
    SetBattleActive(true);
    _isWaitBattle = false;
    BattleStartedAction.Invoke(_attackedBusiness.Get());
}

bool StorageBattleAbility::SpawnWave() {
    if (!_businessAttackTargetAbility) {
        return false;
    }
    std::vector<Business*> candidates;
    for (Business& business : *_businesses) {
        const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
        if (!business.GetAbility<BusinessDeffenceZoneAbility>() && upgrade->Level() > 0 && !upgrade->IsInUpgrade()) {
            candidates.push_back(&business);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    const WaveConfig* wave = IsRaidWave() ? Config().RaidWave : Config().DefaultWave;
    if (!wave || wave->PossibleEnemies.empty()) {
        return false;
    }
    // Every refusal lies above this point, so a failed attempt leaves no business marked as
    // attacked.
    Business& target = *GameRandom().Pick(candidates);
    _attackedBusiness = target;
    target.AddAbility(*_businessAttackTargetAbility);
    const bool isTutorialComplete = !Config().TutorialConfig || _tutorialManager->IsComplete(*Config().TutorialConfig);
    const float power = BattlePower();
    if (isTutorialComplete) {
        // The power is split into health and damage. A power of 100 gives 50 and 50 in a default
        // wave, and about 40.2 and 19.8 in a raid.
        _enemyHealth = IsRaidWave() ? power * 0.6f * 0.67f : power * 0.5f;
        _enemyDamage = IsRaidWave() ? power * 0.6f * 0.33f : power * 0.5f;
    } else {
        // Until the tutorial is complete the enemy ignores the power table and does next to no
        // damage.
        _enemyHealth = 30;
        _enemyDamage = 0.001f;
    }
    Character& enemy =
        SpawnEnemy(*GameRandom().Pick(wave->PossibleEnemies), RandomSpawnPoint(), _enemyHealth, _enemyDamage);
    if (!isTutorialComplete) {
        const auto* stats = enemy.GetAbility<StatsContainerAbility>();
        if (StatElement* health = stats ? stats->GetStatByConfig(_healthStatConfig) : nullptr) {
            health->Stat.Modifiable = false;
        }
        if (auto* health = enemy.GetAbility<HealthAbility>()) {
            // The maximum is read after the stat has stopped taking modifiers, so the heal is
            // measured by the fixed value.
            health->Heal({.Amount = health->MaxHealth()});
        }
    }
    EnemyPower = _enemyDamage * static_cast<float>(std::min(static_cast<int>(_freeWorkers->Count()), MaxEnemies));
    _isSpawned = true;
    _startEnemyCount = 1;
    return true;
}

void StorageBattleAbility::ClearWave() {
    try {
        _battleDisposable.Dispose();
        EndWonWave();
    } catch (const std::exception& error) {
        Log::Error(Format("Catch CustomError in StorageBattleAbility {0}", error.what()));
    }
    BattleEndedAction.Invoke();
}

void StorageBattleAbility::OnStartAttack() {
    // Nothing spawns here: the next OnPassiveAct finds the timer full and still applies all its
    // conditions.
    CurrentWaveTimer = TargetWaveTimer;
    _isPopup = false;
}

void StorageBattleAbility::OnForceStopAttack() {
    // Runs over a copy, since destroying an enemy may take it off the list.
    for (const Handle<Character>& enemy : std::vector(_enemies)) {
        if (enemy) {
            enemy->DestroyCharacter();
        }
    }
}

}  // namespace cr
