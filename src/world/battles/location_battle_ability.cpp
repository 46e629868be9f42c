/*
 * Counts time up to a randomly drawn cooldown, then sends a wave of enemies, scaled to the
 * location's free workers, against a built business. OnPassiveAct drives the clock and calls
 * SpawnWave, which picks the target, creates the enemies and draws workers into the fight. From
 * there the wave runs on destroy events: a lost worker may be replaced and the enemies' strength
 * is reset, and the last lost enemy leads through ClearWave and EndWonWave back to the clock.
 * _isSpawned marks the time in between, and separate disposables hold the listeners of each side.
 */
#include "world/battles/location_battle_ability.h"

#include <algorithm>
#include <limits>

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business_neighbours_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_unit.h"
#include "engine/core/random.h"
#include "framework/filters/unit_manager.h"
#include "quests/conditions/i_condition.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/attack_result_window.h"
#include "world/battles/battle_config.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(BattleSceneSettings) {
    FIELD(_enemySpawnPoints);
}

DESCRIBE(LocationBattleAbility) {
    FIELD(_healthStatConfig).Required();
    FIELD(_powerStatConfig).Required();
    FIELD(MaxEnemies);
    FIELD(_businessAttackTargetAbility);
    FIELD(_possibleRewardPoints);
}

namespace {

// A character without the stat gives 0, so in SpawnWave it adds nothing to the sums but still
// counts as a worker in the average.
float StatValue(const Character& character, const StatConfig* config) {
    const Stat* stat = StatsContainerAbility::StatOf(character, config);
    return stat ? stat->GetValue() : 0;
}

void SetStatBase(const Character& character, const StatConfig* config, float value) {
    if (Stat* stat = StatsContainerAbility::StatOf(character, config)) {
        stat->BaseValue = value;
    }
}

}  // namespace

std::string LocationBattleAbility::SaveKey() {
    return ILocationManager::SaveKey() + "/LocationBattle";
}

std::pair<float, float> LocationBattleAbility::EnemyStrength(float health, float power, int workers, bool isRaidWave) {
    if (workers <= 0) {
        return {0, 0};
    }
    const float n = static_cast<float>(workers);
    const float base = (health / n + power / n) * (isRaidWave ? 0.6f : 0.5f);
    return {base * (isRaidWave ? 0.67f : 0.7f), base * (isRaidWave ? 0.33f : 0.3f)};
}

void LocationBattleAbility::Initialize() {
    Base::Initialize();
    LoadData(SaveKey());
    _businesses = NewFilter<Business>().With<BusinessUpgradeAbility, BusinessWorkersAssignAbility>().Build(_disposable);
    _freeWorkers = NewFilter<Character>()
                       .With<CharacterWorkerAbility>()
                       .Without<CharacterEmployedAbility, CharacterDestroyedAbility>()
                       .Build(_disposable);
    _sceneSettings = Scenes().FindComponent<BattleSceneSettings>();
    // A location without waves draws nothing from the game's chance.
    if (Config().BattleEnable) {
        // The target is drawn afresh at every start, while the time already counted is what
        // Dispose saves.
        TargetWaveTimer = RandomCooldown();
    }
    _objectCreator->InjectInstance(Config().ConditionWorkTime);
}

void LocationBattleAbility::Dispose() {
    if (_persistentData) {
        _persistentData->CurrentWaveTimer = CurrentWaveTimer;
        _persistentData.Save();
    }
    _battleDisposable.Dispose();
    _enemiesDisposable.Dispose();
    _disposable.Dispose();
    Base::Dispose();
}

float LocationBattleAbility::RandomCooldown() const {
    return GameRandom().Range(Config().MinWaveCooldown, Config().MaxWaveCooldown);
}

// Empty handles are dropped before the draw. With no usable point, or no scene settings, the wave
// comes in at this ability's own position.
Vec3 LocationBattleAbility::RandomSpawnPoint() const {
    std::vector<Transform*> points;
    for (const Handle<Transform>& point :
         _sceneSettings ? _sceneSettings->EnemySpawnPoints() : std::vector<Handle<Transform>>{}) {
        if (point) {
            points.push_back(point.Get());
        }
    }
    return points.empty() ? GetTransform().Position() : GameRandom().Pick(points)->Position();
}

void LocationBattleAbility::OnPassiveAct() {
    if (!Config().BattleEnable || BattleActive()) {
        return;
    }
    if (Config().ConditionWorkTime && !Config().ConditionWorkTime->IsValid()) {
        return;
    }
    CurrentWaveTimer += DeltaTime();
    if (CurrentWaveTimer < TargetWaveTimer) {
        return;
    }
    // Held at the target while something blocks the wave, so a later act can try again without a
    // new cooldown. SpawnWave stands last in the condition because it changes state: the other
    // checks must pass before it runs.
    CurrentWaveTimer = TargetWaveTimer;
    if (_tutorialManager->InProgress() || _businesses->Count() == 0 || _isSpawned || !SpawnWave()) {
        return;
    }
    CurrentWaveTimer = 0;
    SetBattleActive(true);
    BattleStartedAction.Invoke(_attackedBusiness.Get());
}

bool LocationBattleAbility::SpawnWave() {
    const int workers = static_cast<int>(_freeWorkers->Count());
    if (workers == 0 || !_businessAttackTargetAbility) {
        return false;
    }
    const Vec3 spawn = RandomSpawnPoint();
    std::vector<Business*> built;
    for (Business& business : *_businesses) {
        if (business.GetAbility<BusinessUpgradeAbility>()->Level() > 0) {
            built.push_back(&business);
        }
    }
    if (built.empty()) {
        return false;
    }
    // Squared distance gives the same order as distance and needs no root: an offset of (3, 0, 4)
    // sorts as 25.
    std::ranges::sort(built, {}, [spawn](const Business* business) {
        const Vec3 offset = business->GetTransform().Position() - spawn;
        return glm::dot(offset, offset);
    });
    std::vector<Business*> candidates{built.front()};
    if (const auto* neighbours = built.front()->GetAbility<BusinessNeighboursAbility>()) {
        // A plot next door that is not built yet has nothing to attack.
        for (const Handle<Business>& neighbour : neighbours->NeighboursBusinesses()) {
            const auto* upgrade = neighbour ? neighbour->GetAbility<BusinessUpgradeAbility>() : nullptr;
            if (upgrade && upgrade->Level() > 0) {
                candidates.push_back(neighbour.Get());
            }
        }
    }
    // Filtered after the neighbours are added, so a nearest business under construction still
    // leaves its built neighbours as possible targets.
    std::erase_if(candidates, [](const Business* business) {
        const auto* states = business->GetAbility<BusinessStateMachine>();
        return states && states->CurrentState() && states->CurrentState()->Is<BusinessConstructionState>();
    });
    if (candidates.empty()) {
        return false;
    }
    Business& target = *GameRandom().Pick(candidates);
    _attackedBusiness = target;
    target.AddAbility(*_businessAttackTargetAbility);

    const WaveConfig* wave = IsRaidWave() ? Config().RaidWave : Config().DefaultWave;
    if (!wave || wave->PossibleEnemies.empty()) {
        return false;
    }
    // Picked once, so all enemies of a wave share one prefab.
    const Character& prefab = *GameRandom().Pick(wave->PossibleEnemies);
    float health = 0;
    float power = 0;
    for (const Character& worker : *_freeWorkers) {
        health += StatValue(worker, _healthStatConfig);
        power += StatValue(worker, _powerStatConfig);
    }
    // Without a tutorial config the tutorial counts as complete. Until it is complete, enemies get
    // 0.001 health and damage whatever the workers' strength.
    const bool isTutorialComplete = !Config().TutorialConfig || _tutorialManager->IsComplete(*Config().TutorialConfig);
    std::tie(_enemyHealth, _enemyDamage) =
        isTutorialComplete ? EnemyStrength(health, power, workers, IsRaidWave()) : std::pair{0.001f, 0.001f};
    // One enemy per free worker up to the cap: with MaxEnemies at 10, 4 workers meet 4 enemies and
    // 25 meet 10. The strength is still averaged over all free workers, not just those who will
    // fight.
    const int count = std::min(workers, MaxEnemies);
    for (int i = 0; i < count; ++i) {
        SpawnEnemy(prefab, spawn, _enemyHealth, _enemyDamage);
    }
    _isSpawned = true;
    _startEnemyCount = count;
    // Lets workers who become free during the battle join it. The listener belongs to
    // _battleDisposable, so ClearWave ends the recruiting with the wave.
    _freeWorkers->ChangedAction.AddListener(this, [this] { DrawWorkers(MaxEnemies); }).AddTo(_battleDisposable);
    DrawWorkers(count);
    return true;
}

// Stats the prefab lacks are skipped by SetStatBase. The destroy listener added here is what ends
// the wave, so an enemy created another way would not be counted in _enemies or trigger ClearWave.
Character& LocationBattleAbility::SpawnEnemy(const Character& prefab, Vec3 position, float health, float damage) {
    Character& enemy = _objectCreator->Instantiate(prefab, nullptr, position);
    enemy.Group = Config().EnemyGroup;
    enemy.AddAbility<EnemyAbility>();
    SetStatBase(enemy, _healthStatConfig, health);
    SetStatBase(enemy, _powerStatConfig, damage);
    if (auto* selection = enemy.GetAbility<SelectionAbility>()) {
        selection->AddActivator(this);
    }
    if (auto* selectable = enemy.GetAbility<SelectableAbility>()) {
        selectable->AddActivator(this);
    }
    enemy.OnCharacterDestroy.AddListener(this, &LocationBattleAbility::OnEnemyDestroyed).AddTo(_enemiesDisposable);
    _enemies.emplace_back(enemy);
    return enemy;
}

void LocationBattleAbility::DrawWorkers(int count) {
    std::vector<Character*> free;
    for (Character& worker : *_freeWorkers) {
        free.push_back(&worker);
    }
    const int fighting = static_cast<int>(_fightingWorkers.size());
    for (int i = 0; i < count - fighting && i < static_cast<int>(free.size()); ++i) {
        Character& worker = *free[i];
        // A fighting worker can still be in the free workers' filter; skipping it avoids a second
        // activator, a second listener and a double entry.
        if (std::ranges::any_of(_fightingWorkers, [&](const Handle<Character>& h) { return h.Get() == &worker; })) {
            continue;
        }
        _fightingWorkers.emplace_back(worker);
        if (auto* selection = worker.GetAbility<SelectionAbility>()) {
            selection->AddActivator(this);
        }
        if (auto* selectable = worker.GetAbility<SelectableAbility>()) {
            selectable->AddActivator(this);
        }
        worker.OnCharacterDestroy.AddListener(this, &LocationBattleAbility::OnWorkerDestroyed)
            .AddTo(_workersDisposable);
    }
}

void LocationBattleAbility::OnWorkerDestroyed(Character& worker) {
    std::erase_if(_fightingWorkers, [&](const Handle<Character>& h) { return !h || h.Get() == &worker; });
    if (static_cast<int>(_fightingWorkers.size()) < MaxEnemies) {
        DrawWorkers(MaxEnemies);
    }
    // Scales from the strength stored at spawn, not from the current stat, so repeated losses do
    // not compound: with MaxEnemies at 10, 9 fighters leave the enemies 0.9 of it and 8 leave 0.8.
    const float share = static_cast<float>(_fightingWorkers.size()) / static_cast<float>(MaxEnemies);
    for (const Handle<Character>& enemy : _enemies) {
        if (enemy) {
            SetStatBase(*enemy, _healthStatConfig, _enemyHealth * share);
            SetStatBase(*enemy, _powerStatConfig, _enemyDamage * share);
        }
    }
}

void LocationBattleAbility::OnEnemyDestroyed(Character& enemy) {
    std::erase_if(_enemies, [&](const Handle<Character>& h) { return !h || h.Get() == &enemy; });
    // EndWonWave resets _isSpawned, so one wave is not cleared twice.
    if (_enemies.empty() && _isSpawned) {
        ClearWave();
        _enemiesDisposable.Dispose();
    }
}

// Releases the workers first, by removing the same activator key that DrawWorkers added, and drops
// their listeners before the wave is counted. BattleEndedAction comes last, when the state is
// already that of a finished battle.
void LocationBattleAbility::ClearWave() {
    for (const Handle<Character>& worker : _fightingWorkers) {
        if (auto* selection = worker ? worker->GetAbility<SelectionAbility>() : nullptr) {
            selection->RemoveActivator(this);
        }
        if (auto* selectable = worker ? worker->GetAbility<SelectableAbility>() : nullptr) {
            selectable->RemoveActivator(this);
        }
    }
    _fightingWorkers.clear();
    _battleDisposable.Dispose();
    _workersDisposable.Dispose();
    Business* attacked = _attackedBusiness.Get();
    EndWonWave();
    // Looks for the reward point closest to the attacked business; on a tie the earlier one stays.
    // If none is found, the window gets this ability's own position.
    Transform* rewardPoint = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Handle<Transform>& point : _possibleRewardPoints) {
        if (!point || !attacked) {
            continue;
        }
        const Vec3 offset = point->Position() - attacked->GetTransform().Position();
        if (glm::dot(offset, offset) < best) {
            best = glm::dot(offset, offset);
            rewardPoint = point.Get();
        }
    }
    // The result window comes after the second cleared wave.
    if (!_isForceStopped && _persistentData->BattleWave >= 3) {
        // EndWonWave has already raised BattleWave, so a wave that began at 2 is read as 3 here
        // and passes. The enemy count comes from the spawn, since _enemies is empty by now.
        _windowManager->AddQueue<AttackResultWindow>(AttackResultWindow::Payload{
            _startEnemyCount, rewardPoint ? rewardPoint->Position() : GetTransform().Position()});
    }
    _isForceStopped = false;
    BattleEndedAction.Invoke();
}

void LocationBattleAbility::EndWonWave() {
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().VictoryBattle);
    // Asked before BattleWave rises, so the answer is about the wave just beaten.
    if (IsRaidWave()) {
        _persistentData->RaidLevel += 1;
    }
    _persistentData->BattleWave += 1;
    _persistentData.Save();
    TargetWaveTimer = RandomCooldown();
    if (Business* attacked = _attackedBusiness.Get()) {
        attacked->RemoveAbility<BusinessAttackTargetAbility>();
    }
    SetBattleActive(false);
    _isSpawned = false;
    _enemies.clear();
}

void LocationBattleAbility::OnStartAttack() {
    // Makes the wave due at the next act; the checks in OnPassiveAct still apply.
    CurrentWaveTimer = TargetWaveTimer;
}

void LocationBattleAbility::OnStartAttack(int seconds) {
    // Leaves the given time to run: with a target of 300 and 10 seconds the timer becomes 290.
    // More seconds than the target make it negative, which still gives the full wait.
    CurrentWaveTimer = TargetWaveTimer - static_cast<float>(seconds);
}

void LocationBattleAbility::OnForceStopAttack() {
    if (_enemies.empty()) {
        return;
    }
    // Set only when there are enemies to destroy. Otherwise no ClearWave would follow to reset the
    // flag, and the next won wave would lose its result window.
    _isForceStopped = true;
    // Iterates over a copy because destroying an enemy can reach OnEnemyDestroyed, which erases
    // from _enemies. The wave then ends through EndWonWave and counts as beaten.
    for (const Handle<Character>& enemy : std::vector(_enemies)) {
        if (enemy) {
            enemy->DestroyCharacter();
        }
    }
}

// Same path as a forced stop but without the flag, so the result window can still appear.
void LocationBattleAbility::OnForceWinAttack() {
    for (const Handle<Character>& enemy : std::vector(_enemies)) {
        if (enemy) {
            enemy->DestroyCharacter();
        }
    }
}

}  // namespace cr
