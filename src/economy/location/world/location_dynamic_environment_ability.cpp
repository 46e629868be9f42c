#include "economy/location/world/location_dynamic_environment_ability.h"

#include "app/lifecycle/i_object_creator.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/behaviours/move_along_path_behaviour.h"
#include "world/characters/character_config.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/characters/view/fade_ability.h"

namespace cr {
namespace {

constexpr float FadeDuration = 0.5f;

}  // namespace

DESCRIBE(LocationDynamicEnvironmentAbility) {
    FIELD(_carsPrefabs);
    FIELD(_maxInstances);
    FIELD(_randomSpawnTime);
    FIELD(_moveStatConfig).Required();
    FIELD(_randomMoveModifier);
    FIELD(_carsParent);
    FIELD(_waypoints);
    FIELD(_enemyGroup).Required();
}

float LocationDynamicEnvironmentAbility::ModifyValue(float modificator) {
    return GameRandom().Range(_randomMoveModifier.x, _randomMoveModifier.y) * modificator;
}

void LocationDynamicEnvironmentAbility::Initialize() {
    _spawnCooldown = 0;
    _carsEnable = true;
    _enemies = NewFilter<Character>()
                   .With<SelectableAbility>()
                   .WithAdditionalRule([this](Character& character) { return character.Group == _enemyGroup; })
                   .Build();
}

// Cars that are still about are taken away at once; their watches end first, so that none of them comes back here.
void LocationDynamicEnvironmentAbility::Dispose() {
    DestroyCars();
    _enemies->Dispose();
}

// The cars run from the start, even with enemies about; the next change of the enemies decides again.
void LocationDynamicEnvironmentAbility::OnActivated() {
    EnableCars();
    _enemies->ChangedAction.AddListener(this, &LocationDynamicEnvironmentAbility::OnEnemiesChanged).AddTo(_disposable);
}

void LocationDynamicEnvironmentAbility::OnDeactivated() {
    FadeOutCars();
    _disposable.Dispose();
}

void LocationDynamicEnvironmentAbility::OnEnemiesChanged() {
    const bool hasEnemies = _enemies->Count() > 0;
    if (hasEnemies && _carsEnable) {
        FadeOutCars();
    } else if (!hasEnemies && !_carsEnable) {
        EnableCars();
    }
}

// A fade under way stops where it stands: the cars that it dimmed drive on so.
void LocationDynamicEnvironmentAbility::EnableCars() {
    _carsEnable = true;
    _tweener.Kill();
}

void LocationDynamicEnvironmentAbility::FadeOutCars() {
    _carsEnable = false;
    _tweener.Kill();
    _tweener = TweenValue(this, 1.0f, 0.0f, FadeDuration, [this](float alpha) {
                   ChangeCarsAlpha(alpha);
               }).OnComplete([this] { DestroyCars(); });
}

void LocationDynamicEnvironmentAbility::ChangeCarsAlpha(float alpha) {
    for (const DrivingCar& driving : _carsInstances) {
        if (Character* car = driving.Car) {
            car->AddAbility<FadeAbility>().SetAlpha(alpha);
        }
    }
}

// The timer runs on while the road is full, so that a car follows at once when a place frees.
void LocationDynamicEnvironmentAbility::PassiveAct() {
    if (!_carsEnable) {
        return;
    }
    _spawnTimer += DeltaTime();
    if (_spawnTimer >= _spawnCooldown && static_cast<int>(_carsInstances.size()) < _maxInstances) {
        SpawnCar();
        _spawnTimer = 0;
        _spawnCooldown = GameRandom().Range(_randomSpawnTime.x, _randomSpawnTime.y);
    }
}

// A car without a speed stat or a path behaviour still comes, and stands.
void LocationDynamicEnvironmentAbility::SpawnCar() {
    if (_carsPrefabs.empty() || _waypoints.empty()) {
        return;
    }
    const Character& prefab = *GameRandom().Pick(_carsPrefabs);
    Character& car = _objectCreator->Instantiate(prefab, _carsParent.Get(), _waypoints.front()->Position());
    const Subscription watch =
        car.OnCharacterDestroy.AddListener(this, &LocationDynamicEnvironmentAbility::OnCarDestroyed);
    const auto* stats = car.GetAbility<StatsContainerAbility>();
    if (StatElement* speed = stats ? stats->GetStatByConfig(_moveStatConfig) : nullptr) {
        speed->Stat.AddModifier(*this);
    }
    if (auto* path = car.GetAbility<MoveAlongPathBehaviour>()) {
        path->SetWaypoints(_waypoints, false);
    }
    _carsInstances.push_back({car, watch});
}

void LocationDynamicEnvironmentAbility::OnCarDestroyed(Character& car) {
    const auto found =
        std::ranges::find(_carsInstances, &car, [](const DrivingCar& driving) { return driving.Car.Get(); });
    if (found != _carsInstances.end()) {
        found->DestroyWatch.Dispose();
        _carsInstances.erase(found);
    }
}

void LocationDynamicEnvironmentAbility::DestroyCars() {
    for (DrivingCar& driving : std::exchange(_carsInstances, {})) {
        driving.DestroyWatch.Dispose();
        if (Character* car = driving.Car) {
            car->DestroyCharacter();
        }
    }
}

}  // namespace cr
