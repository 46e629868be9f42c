#pragma once

#include <vector>

#include "world/areas/area.h"

namespace cr {

class AreaStatusAbility;
class Character;
class HealthAbility;
class IObjectCreator;
class IUnitManager;
class LocationAreaBattleAbility;
class StatConfig;
struct Damage;

// Fills an area with guards of its gang, a block of them at a spawn point, as many as the raid party has fighters:
// their health from the party's damage, their power the area's enemy power. When all guards are down the area is
// cleared; when all the city's workers are down the guards stop fighting.
class AreaGuardAbility : public Ability<Area> {
    REFLECTED(AreaGuardAbility, Ability<Area>)

public:
    static constexpr float Spacing = 1.5f;

    DisposableAction<Character&> OnGuardsSpawned;
    DisposableAction<> OnGuardsDied;

    const std::vector<Handle<Character>>& Guards() const { return _guards; }

    void SpawnGuards();
    // Five harmless guards that stay where they stand.
    void SpawnGuardsPreview();
    void RemoveGuards();

private:
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }
    Character* SpawnGuard(int fighters);
    void OnGuardKilled(HealthAbility& health, const Damage& damage);
    void OnWorkerKilled(HealthAbility& health, const Damage& damage);

    const StatConfig* _healthStatConfig = nullptr;
    const StatConfig* _powerStatConfig = nullptr;
    Handle<Transform> _spawnTarget;
    int _lineSize = 5;

    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    int _across = 0;
    int _back = 0;
    Handle<AreaStatusAbility> _statusAbility;
    Handle<LocationAreaBattleAbility> _battleAbility;
    std::vector<Handle<Character>> _guards;
    std::vector<Handle<Character>> _workers;
    CompositeDisposable _disposable;
    CompositeDisposable _guardsDisposable;
    CompositeDisposable _workersDisposable;
};

}  // namespace cr
