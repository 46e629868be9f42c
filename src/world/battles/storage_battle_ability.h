#pragma once

#include "world/battles/location_battle_ability.h"

namespace cr {

// The waves of the first location: a single enemy, as strong as the power table says for the wave, attacks a
// working business that has no defence of its own; a minute before, a warning goes up. No worker is drawn into the
// fight: the businesses with a defence zone meet it.
class StorageBattleAbility : public LocationBattleAbility {
    REFLECTED(StorageBattleAbility, LocationBattleAbility)

public:
    static constexpr float WAIT_TIME = 60;

    // With whether the warning pops up.
    DisposableAction<bool> WaitStartAttackAction;

    bool IsWaitBattle() const { return _isWaitBattle; }
    float BattlePower() const;
    static std::string SaveKey();

private:
    void Initialize() override;
    void Dispose() override;
    void OnPassiveAct() override;
    void OnStartAttack() override;
    void OnForceStopAttack() override;
    bool SpawnWave() override;
    void ClearWave() override;
    bool HasAttackableBusiness() const;

    Injected<ILocationManager> _locationManager;
    bool _isWaitBattle = false;
    bool _isPopup = true;
};

}  // namespace cr
