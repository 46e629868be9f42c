#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "world/areas/area.h"

namespace cr {

class GameUnit;
class IAnalyticsManager;
class IAudioManager;
class IConfigProvider;
class IUnitManager;

// Raids an area stage by stage: keeps the battle ground of the current stage switched on, starts its battle, and
// turns the battle's end into a won or lost stage. A captured area has all its grounds off.
class AreaRaidAbility : public Ability<Area> {
    REFLECTED(AreaRaidAbility, Ability<Area>)

public:
    static constexpr const char* GlobalSaveKey = "AreaRaidAbilityGlobal";

    // Shared by every area of every location, and kept over the move to the next.
    struct PersistentData {
        RECORD(PersistentData)

        int ClashCount = 0;
    };

    DisposableAction<> OnAttackAreaAction;
    DisposableAction<> OnDefeatAreaAction;
    DisposableAction<> OnLoseAreaAction;
    DisposableAction<> OnActiveAction;

    bool IsInAttack() const { return _isInAttack; }

    // The ground of the current stage; the last ground serves the stages beyond it.
    GameUnit* GetSquadBattle() const;
    GameUnit* SquadBattle() const { return GetSquadBattle(); }
    // A random point near the current ground, where raiders gather.
    Vec3 GetTargetPosition() const;
    std::vector<GameUnit*> SquadBattles() const;

    void AttackArea();
    void OnWinBattle();
    void OnLoseBattle();

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Dispose() override { _disposable.Dispose(); }

    void ChangeZonesProgressHandle(int progress);
    void Finish(bool isWin);

    std::vector<Handle<GameUnit>> _squadBattles;

    Injected<IConfigProvider> _configProvider;
    Injected<IUnitManager> _unitManager;
    Injected<IAudioManager> _audioManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Saved<PersistentData> _persistentData;
    bool _isInAttack = false;
    std::optional<std::string> _heroId;
    int _heroPower = 0;
    int _playerPower = 0;
    CompositeDisposable _disposable;
};

}  // namespace cr
