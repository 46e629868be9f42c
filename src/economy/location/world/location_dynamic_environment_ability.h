#pragma once

#include <memory>
#include <vector>

#include "economy/location/location_unit.h"
#include "engine/tween/tween.h"
#include "framework/filters/unit_filter.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class Character;
class CharactersGroup;
class IObjectCreator;
class StatConfig;

// Cars that drive through the streets along one route, a few at a time, each at a speed that wavers a little. While
// enemies are about the cars fade away, and they come back once the enemies have gone. A location has one of these
// for each route; a squad battle switches them all off.
class LocationDynamicEnvironmentAbility : public Ability<LocationUnit>,
                                          public IPassiveAbility,
                                          public IModifier<float> {
    REFLECTED(LocationDynamicEnvironmentAbility, Ability<LocationUnit>)

public:
    // A car's speed times a factor drawn anew at each reading.
    float ModifyValue(float modificator) override;

private:
    struct DrivingCar {
        Handle<Character> Car;
        Subscription DestroyWatch;
    };

    void Initialize() override;
    void Dispose() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void PassiveAct() override;

    void OnEnemiesChanged();
    void EnableCars();
    // When the fade is over the cars are destroyed.
    void FadeOutCars();
    void ChangeCarsAlpha(float alpha);
    void SpawnCar();
    void OnCarDestroyed(Character& car);
    void DestroyCars();

    Injected<IObjectCreator> _objectCreator;
    std::vector<Handle<Character>> _carsPrefabs;
    std::vector<DrivingCar> _carsInstances;
    int _maxInstances = 3;
    // The pause between two cars, from x to y seconds.
    Vec2 _randomSpawnTime{0};
    float _spawnCooldown = 4;
    float _spawnTimer = 0;
    const StatConfig* _moveStatConfig = nullptr;
    Vec2 _randomMoveModifier{1, 1};
    Handle<Transform> _carsParent;
    // The route of every car, from the first point to the last.
    std::vector<Handle<Transform>> _waypoints;
    const CharactersGroup* _enemyGroup = nullptr;
    std::shared_ptr<UnitFilter<Character>> _enemies;
    CompositeDisposable _disposable;
    bool _carsEnable = false;
    Tween _tweener;
};

}  // namespace cr
