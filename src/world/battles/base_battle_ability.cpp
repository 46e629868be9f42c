/*
 * Keeps what the enemy waves have in common across saves: it tells whether the next wave is a raid
 * and restores the wave timer. LoadData fills the record, or resets it when nothing loads, and
 * then derives the running timer from it.
 */
#include "world/battles/base_battle_ability.h"

#include <cmath>

#include "app/clock/i_time_manager.h"
#include "economy/business/business.h"
#include "economy/location/location_unit.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "world/battles/battle_config.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(EnemyAbility) {}

DESCRIBE(BaseBattleAbility::PersistentData) {
    FIELD(CurrentWaveTimer);
    FIELD(BattleWave);
    FIELD(RaidLevel);
}

DESCRIBE(BaseBattleAbility) {
    FIELD(_battleConfig).Required();
}

bool BaseBattleAbility::IsRaidWave() const {
    return _battleConfig->IsRaidWave(BattleWave());
}

float BaseBattleAbility::LoadedTimer(double secondsOffline, float savedTimer, float maxWaveCooldown) {
    // A zero cooldown would make fmod return NaN.
    if (maxWaveCooldown <= 0) {
        return 0;
    }
    // With 700 s away, 60 s saved and a longest cooldown of 480, 1060 wraps twice and leaves 100.
    return static_cast<float>(std::fmod(secondsOffline + static_cast<double>(savedTimer) + 300, maxWaveCooldown));
}

void BaseBattleAbility::LoadData(const std::string& key) {
    if (!_persistentData.TryLoad(key)) {
        _persistentData.Reset();
    }
    FinishLoadData();
}

void BaseBattleAbility::FinishLoadData() {
    CurrentWaveTimer =
        LoadedTimer(_timeManager->SecondsOffline(), _persistentData->CurrentWaveTimer, _battleConfig->MaxWaveCooldown);
}

}  // namespace cr
