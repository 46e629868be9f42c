#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/utilities/serializable_dictionary.h"
#include "economy/wallet/currency_list.h"
#include "engine/content/asset.h"

namespace cr {

class Character;
class CharactersGroup;
class ICondition;
class TutorialConfig;

// The enemies that a wave can bring.
class WaveConfig : public Asset {
    REFLECTED(WaveConfig, Asset)

public:
    std::vector<Handle<Character>> PossibleEnemies;
    // Not read: a wave is as large as the free workers.
    int EnemiesCount = 5;
};

// How the rival gangs come at the player's businesses.
class BattleConfig : public Asset {
    REFLECTED(BattleConfig, Asset)

public:
    bool BattleEnable = false;
    const CharactersGroup* EnemyGroup = nullptr;
    // Seconds between waves, at random; the longest is also where the saved timer wraps.
    float MinWaveCooldown = 300;
    float MaxWaveCooldown = 480;
    // Every wave whose number is a multiple of it is a raid wave; 0 makes none.
    int RaidOnWave = 0;
    const WaveConfig* DefaultWave = nullptr;
    const WaveConfig* RaidWave = nullptr;
    // Until it is complete the wave enemies are only a token.
    const cr::TutorialConfig* TutorialConfig = nullptr;
    // The currencies that a won wave's result window may pay, from key 0 up: of each list, the last one that the open
    // businesses make.
    SerializableDictionary<int, CurrencyList, std::map<int, CurrencyList>> Rewards;
    // The timer runs only while this holds.
    std::shared_ptr<ICondition> ConditionWorkTime;
    // Enemy power by wave number, for the storage waves.
    std::vector<int> PowerFromLevel;

    bool IsRaidWave(int wave) const { return RaidOnWave != 0 && wave % RaidOnWave == 0; }
};

}  // namespace cr
