#pragma once

#include <memory>
#include <set>
#include <vector>

#include "framework/filters/unit_filter.h"
#include "world/battles/base_battle_ability.h"

namespace cr {

class BattleSceneSettings;
class BusinessAttackTargetAbility;
class IAudioManager;
class IConfigProvider;
class IObjectCreator;
class IWindowManager;
class StatConfig;
class WaveConfig;

// Where the rival gangs come into the location from, for its waves.
class BattleSceneSettings : public Component {
    REFLECTED(BattleSceneSettings, Component)

public:
    const std::vector<Handle<Transform>>& EnemySpawnPoints() const { return _enemySpawnPoints; }

private:
    std::vector<Handle<Transform>> _enemySpawnPoints;
};

// Every few minutes a wave as strong as the location's free workers comes in at the edge of the map and attacks a
// business near its entry point; the free workers take up the fight, and the enemies weaken as defenders fall. From
// the second cleared wave on, a result window follows a won wave.
class LocationBattleAbility : public BaseBattleAbility {
    REFLECTED(LocationBattleAbility, BaseBattleAbility)

public:
    int MaxEnemies = 10;

    const std::vector<Handle<Character>>& Enemies() const override { return _enemies; }
    static std::string SaveKey();

    // The base strength of one enemy from the workers' summed health and power: health first, damage second.
    static std::pair<float, float> EnemyStrength(float health, float power, int workers, bool isRaidWave);

protected:
    void Initialize() override;
    void Dispose() override;
    void OnPassiveAct() override;
    void OnStartAttack() override;
    void OnStartAttack(int seconds) override;
    void OnForceStopAttack() override;
    void OnForceWinAttack() override;

    // Chooses the business and brings the enemies; false when no wave can start now.
    virtual bool SpawnWave();
    virtual void ClearWave();
    // What every beaten wave does: the victory sound, the wave (and a raid's level) counted and saved, the next
    // cooldown drawn, and the attacked business and the enemies let go.
    void EndWonWave();
    Character& SpawnEnemy(const Character& prefab, Vec3 position, float health, float damage);
    void OnEnemyDestroyed(Character& enemy);
    Vec3 RandomSpawnPoint() const;
    float RandomCooldown() const;

    const StatConfig* _healthStatConfig = nullptr;
    const StatConfig* _powerStatConfig = nullptr;
    Handle<BusinessAttackTargetAbility> _businessAttackTargetAbility;
    std::vector<Handle<Transform>> _possibleRewardPoints;

    Injected<IObjectCreator> _objectCreator;
    Injected<IAudioManager> _audioManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IWindowManager> _windowManager;
    std::vector<Handle<Character>> _enemies;
    std::shared_ptr<UnitFilter<Business>> _businesses;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    Handle<BattleSceneSettings> _sceneSettings;
    bool _isSpawned = false;
    bool _isForceStopped = false;
    int _startEnemyCount = 0;
    std::vector<Handle<Character>> _fightingWorkers;
    float _enemyHealth = 0;
    float _enemyDamage = 0;
    CompositeDisposable _battleDisposable;
    CompositeDisposable _workersDisposable;
    CompositeDisposable _enemiesDisposable;
    CompositeDisposable _disposable;

private:
    void DrawWorkers(int count);
    void OnWorkerDestroyed(Character& worker);
};

}  // namespace cr
