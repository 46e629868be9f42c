#pragma once

#include <vector>

#include "app/saves/saved.h"
#include "framework/units/unit.h"

namespace cr {

class BattleConfig;
class Business;
class Character;
class ITimeManager;
class ITutorialManager;
class LocationUnit;

// Marks a character of a rival gang: a guard or a wave enemy.
class EnemyAbility : public Ability<Character> {
    REFLECTED(EnemyAbility, Ability<Character>)
};

// What the enemy waves share: the saved wave state, the timers, the events and the commands of scripts and debug
// tools. A subclass decides whom a wave brings and what it attacks.
class BaseBattleAbility : public Ability<LocationUnit>, public IPassiveAbility {
    REFLECTED(BaseBattleAbility, Ability<LocationUnit>)

public:
    struct PersistentData {
        RECORD(PersistentData)

        float CurrentWaveTimer = 0;
        // The next wave's number, from 1.
        int BattleWave = 1;
        // Raised by every raid wave cleared.
        int RaidLevel = 1;
    };

    DisposableAction<Business*> BattleStartedAction;
    DisposableAction<> BattleEndedAction;

    bool BattleActive() const { return _battleActive; }
    float EnemyPower = 0;
    float PlayerPower = 0;
    float CurrentWaveTimer = 0;
    float TargetWaveTimer = 0;

    const BattleConfig& Config() const { return *_battleConfig; }
    virtual const std::vector<Handle<Character>>& Enemies() const = 0;
    int BattleWave() const { return _persistentData ? _persistentData->BattleWave : 1; }
    bool IsRaidWave() const;

    // The next wave is due now, or in this many seconds.
    void StartAttack() { OnStartAttack(); }
    void StartAttack(int seconds) { OnStartAttack(seconds); }
    // The wave's enemies leave; without a result window, or as won.
    void ForceStopAttack() { OnForceStopAttack(); }
    void ForceWinAttack() { OnForceWinAttack(); }

    void PassiveAct() final { OnPassiveAct(); }

    // The timer after a load: the time away and a fixed 300 s count towards the next wave, wrapped at the longest
    // cooldown.
    static float LoadedTimer(double secondsOffline, float savedTimer, float maxWaveCooldown);

protected:
    virtual void OnPassiveAct() = 0;
    virtual void OnStartAttack() = 0;
    virtual void OnStartAttack(int seconds) = 0;
    virtual void OnForceStopAttack() = 0;
    virtual void OnForceWinAttack() = 0;

    // Loads or creates the record under the key, then sets the timer.
    void LoadData(const std::string& key);
    void FinishLoadData();
    void SetBattleActive(bool isActive) { _battleActive = isActive; }

    Saved<PersistentData> _persistentData;
    Handle<Business> _attackedBusiness;
    Injected<ITimeManager> _timeManager;
    Injected<ITutorialManager> _tutorialManager;

private:
    const BattleConfig* _battleConfig = nullptr;
    bool _battleActive = false;
};

}  // namespace cr
