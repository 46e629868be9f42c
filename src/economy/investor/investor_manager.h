#pragma once

#include "economy/investor/i_investor_manager.h"
#include "economy/investor/investor_path.h"
#include "engine/core/date_time.h"
#include "engine/services/container.h"
#include "engine/tasks/task.h"
#include "framework/filters/unit_filter.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

class Business;
class Character;
class ILocationManager;
class IRewardManager;
class IObjectCreator;
class ITimeManager;
class ITutorialManager;
class IUnitManager;
class IWalletManager;
class IWindowManager;
class InvestorConfig;
class InvestorFloatingViewAbility;
class MoveAlongPathAbility;
class YieldInstructionProcessor;
class YieldInstructionProcessorPool;

// The investor's visits. A visit may start once the location's ConditionInit has held, its Condition holds and the
// delays have passed: on later locations both the time since the last parameter upgrade and the time since the last
// visit; on the first, the upgrade delay until the player first claims and the cool-down after that. The visit runs
// as routines on a script processor of the manager's own: drive to the stop, wait, drive off.
class InvestorManager : public Object, public IInvestorManager, public ITickable {
public:
    static constexpr const char* Placement = "Investor";

    InvestorManager();

    void Activate(bool isNewLevel) override;
    void Dispose() override { _disposable.Dispose(); }
    void Launch() override;
    void OpenWindow() override;
    void ClaimBase(Handle<Transform> anchor) override { ClaimReward(std::move(anchor)); }
    void ClaimAd(Handle<Transform> anchor) override;

    const std::vector<std::shared_ptr<CurrencyAmount>>& Rewards() const override { return _rewards; }
    bool IsRunning() const override { return _isRunning; }
    bool IsInitialized() const override { return _isInitialized; }
    std::shared_ptr<CurrencyAmount> GetReward() const override;

    void Tick() override;

private:
    // Once per location, the first time ConditionInit holds.
    void InitializeInternal();
    bool IsActiveInvestor() const;
    void ResetLastUpgradeTime() { _lastUpgradeTime = Now(); }
    void ResetLastLaunchTime() { _lastLaunchTime = Now(); }
    DateTime Now() const;

    Routine Process();
    Routine StartRoutine();
    Routine FinishRoutine();
    // Sets the visit's rewards and shows the car; false, with nothing shown, when there is nothing to offer.
    bool StartVisit();
    void Deactivate();
    // The overlay over the car goes; the car stays until it has driven off.
    void HideCarFloatingView();
    void ClaimReward(Handle<Transform> anchor);
    // One reward per producing business, those of the scarcest currencies first.
    std::vector<std::shared_ptr<CurrencyAmount>> GetRewards() const;

    void ShowCar();
    void HideCar();
    void DestroyCar();
    MoveAlongPathAbility* CarMove() const;
    InvestorFloatingViewAbility* CarFloatingView() const;

    Injected<IWindowManager> _windowManager;
    Injected<IUnitManager> _unitManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IWalletManager> _walletManager;
    Injected<YieldInstructionProcessorPool> _yieldInstructionProcessorPool;
    Injected<IRewardManager> _rewardManager;
    Injected<ILocationManager> _locationManager;
    Injected<ITimeManager> _timeManager;
    Injected<ITutorialManager> _tutorialManager;

    const InvestorConfig* _config = nullptr;  // null until the first Activate, and where the location has none
    Handle<YieldInstructionProcessor> _yieldInstructionProcessor;
    InvestorPath _path;
    Handle<Character> _car;
    std::vector<std::shared_ptr<CurrencyAmount>> _rewards;
    bool _isInitialized = false;
    bool _isRunning = false;
    // The player has claimed once in this run of the game, on whichever location.
    bool _isTakeReward = false;
    DateTime _lastUpgradeTime;
    DateTime _lastLaunchTime;
    std::shared_ptr<UnitFilter<Business>> _businessesParameterContainer;
    std::shared_ptr<UnitFilter<Business>> _businessesIncome;
    SettingsTakeReward _settingsTakeReward;
    // Ends with the location: the conditions' callbacks and the businesses' upgrade events.
    CompositeDisposable _disposable;
};

}  // namespace cr
