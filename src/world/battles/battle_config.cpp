/*
 * Binds the fields of the wave and battle assets to their serialized names, with the enemy group
 * and both wave tables marked as required.
 */
#include "world/battles/battle_config.h"

#include "quests/conditions/i_condition.h"
#include "scripting/tutorial/tutorial_config.h"
#include "world/characters/character.h"
#include "world/characters/character_config.h"

namespace cr {

DESCRIBE(WaveConfig) {
    FIELD(PossibleEnemies);
    FIELD(EnemiesCount);
}

DESCRIBE(BattleConfig) {
    FIELD(BattleEnable);
    FIELD(EnemyGroup).Required();
    FIELD(MinWaveCooldown);
    FIELD(MaxWaveCooldown);
    // With 5, waves 5, 10 and 15 are raid waves.
    FIELD(RaidOnWave);
    FIELD(DefaultWave).Required();
    FIELD(RaidWave).Required();
    FIELD(TutorialConfig);
    FIELD(Rewards);
    FIELD(ConditionWorkTime);
    FIELD(PowerFromLevel);
}

}  // namespace cr
