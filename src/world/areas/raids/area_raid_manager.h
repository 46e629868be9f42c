#pragma once

#include <memory>
#include <vector>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "framework/filters/unit_filter.h"
#include "world/areas/raids/i_area_raid_manager.h"

namespace cr {

class Area;
class AreaConfig;
class AreaStatusAbility;
class IConfigProvider;
class ITimeManager;
class IUnitManager;
class IWindowManager;

// The areas of the game, and how a long absence costs the player their turf.
class AreaRaidManagerConfig : public Asset {
    REFLECTED(AreaRaidManagerConfig, Asset)

public:
    // One more than a scene has raidable areas: the check runs once that many notices have come.
    std::vector<const cr::AreaConfig*> AreaConfigs;
    int MaxCountLoseArea = 3;
    int TimeOfflineToLoseAreaInHours = 24;
};

// After a long absence the rival gangs take stages back, one per full period away, strongest areas first, and a
// window lists the areas hit. Also the raid shortcuts of the debug tools.
class AreaRaidManager : public Object, public IAreaRaidManager, public IInitializableSync {
public:
    static constexpr const char* SAVE_KEY = "AreaRaidManager";

    struct PersistentData {
        RECORD(PersistentData)
    };

    bool IsForceWin() const override { return _isForceWin; }
    bool IsForceLose() const override { return _isForceLose; }
    void CheatChangeForceWin(bool isOn) override { _isForceWin = isOn; }
    void CheatChangeForceLose(bool isOn) override { _isForceLose = isOn; }
    void CheatUnlockRaids() override;
    void CheatWin() override;
    void CheatWinArea() override;

    void Initialize() override;

    // How many stages an absence of this many seconds costs, before the areas' holdings cap it.
    static int StagesToLose(double secondsOffline, int hoursPerStage, int maxStages);

private:
    void Refresh();
    void CheckLostAreas();
    std::vector<Area*> AreasByPower() const;
    void WinWeakest(bool untilCaptured);

    Injected<IUnitManager> _unitManager;
    Injected<IWindowManager> _windowManager;
    Injected<IConfigProvider> _configProvider;
    Injected<ITimeManager> _timeManager;
    Saved<PersistentData> _persistentData;
    const AreaRaidManagerConfig* _config = nullptr;
    std::shared_ptr<UnitFilter<Area>> _areas;
    std::vector<Handle<AreaStatusAbility>> _statusAbilities;
    int _notifications = 0;
    bool _isForceWin = false;
    bool _isForceLose = false;
    std::vector<const AreaConfig*> _lostAreas;
    CompositeDisposable _disposable;
};

}  // namespace cr
