#pragma once

#include <map>
#include <memory>
#include <string>

#include "economy/business/business.h"
#include "economy/business/parameters/parameter_config.h"
#include "engine/core/date_time.h"
#include "engine/core/disposable.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class BusinessLevelConfig;
class BusinessUpgradeConfig;
class IAnalyticsManager;
class IAudioManager;
class IConfigProvider;
class ILocationManager;
class IObjectCreator;
class IProgressManager;
class ITimeManager;
class IUnitManager;
class IWalletManager;
class IWindowManager;
class ParameterContainerAbility;

// A business's level (0 = not built) and its running construction, with the business's parameters: buying a level-up
// pays, records the construction and hands over to the construction state; the level rises when the state machine
// first enters the active state after the construction.
class BusinessUpgradeAbility : public Ability<Business>, public IActiveAbility {
    REFLECTED(BusinessUpgradeAbility, Ability<Business>)

public:
    // Saved under the business's save key + "/Upgrade".
    struct PersistentData {
        RECORD(PersistentData)

        int Level = 0;
        bool IsConstructing = false;
        DateTime UpgradeEndTime;
        DateTime UpgradeStartTime;
        // Parameter levels by the parameter kind's Id.
        std::map<std::string, int> ParameterLevels;
    };

    // After every level rise, once it is saved.
    DisposableAction<> OnLevelChanged;
    // Whenever the next level-up may be bought now; tested again on every change of the wallet, a parameter or a
    // condition of the step. It may come several times in a row.
    DisposableAction<> ReadyToUpgradeAction;
    DisposableAction<> UpgradeStartedAction;

    // -1 while no record is loaded.
    int Level() const { return _data ? _data->Level : -1; }
    bool IsBusinessUpgradedToMax() const;
    const BusinessUpgradeConfig& UpgradeConfig() const;
    // The step that leads on from the present level.
    const BusinessLevelConfig& LevelConfig() const;
    bool IsInUpgrade() const { return _data && _data->IsConstructing; }
    DateTime UpgradeStartTime() const { return _data ? _data->UpgradeStartTime : DateTime::Min(); }
    DateTime UpgradeEndTime() const { return _data ? _data->UpgradeEndTime : DateTime::Min(); }
    std::string SaveKey() const;

    // Levels. The tests do not look at a running construction; windows that offer a level-up test IsInUpgrade.
    bool AssertBusinessUpgradeAbility() const;
    bool IsEnoughResourcesToUpgrade() const;
    bool IsCompletedConditions() const;
    // Buys the next level-up if it may be bought and nothing is under construction here. A full construction queue
    // closes the windows and shows the businesses under construction instead.
    bool TryUpgradeBusiness();
    // Pays and starts the construction of the next level-up, without any test.
    void UpgradeBusiness(bool withFocus);
    // Raises a built business one level at once, without price or time.
    void UpgradeOneLevel();
    // The construction ends that many seconds from now. The record is saved only with its next change.
    void ResetUpgradeTime(float seconds);

    // For the debug panel.
    void CheatUpgradeBusinessOneLevel() { UpgradeOneLevel(); }
    void CheatUpgradeBusinessMaxLevel();
    void CheatUpgradeBusinessToLevel(int maxLevel);

    // Parameters. A parameter may be raised on a business level while it is below that level's border.
    // The price entry on the present business level, clamped to the list; null when the parameter has none.
    const ParameterConfig::ParameterConfigPrice* CurrentParameterConfigPrice(const ParameterConfig& config) const;
    bool AssertParameterUpgradeAbility(const ParameterConfig& config) const;
    bool AssertAnyParameterUpgradeAbility() const;
    bool TryUpgradeParameter(const ParameterConfig& config);
    bool IsParameterUpgradedToMax(const ParameterConfig& config) const;
    // True when no parameter that can be raised on this level is below its border, or the business has none.
    bool AllParametersUpgradedToMax() const;
    const ParameterConfig* TryGetFirstUpgradableParameter() const;
    // Between the previous business level's border (0 on level 0) and this level's; 1 when the two are equal.
    float GetParameterProgress(const ParameterConfig& config) const;

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override;

    // Brings a record changed by hand back to levels that the config has.
    void KeepWithinLimits();
    void CreateParameters();
    void ListenToLevelConditions();
    void TestReadiness();
    void WaitForActiveState();
    void UpgradeLevel();

    Injected<IObjectCreator> _objectCreator;
    Injected<IProgressManager> _progressManager;
    Injected<IWalletManager> _walletManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IWindowManager> _windowManager;
    Injected<IAudioManager> _audioManager;
    Injected<IConfigProvider> _configProvider;
    Injected<ITimeManager> _timeManager;
    Injected<IUnitManager> _unitManager;
    Injected<ILocationManager> _locationManager;

    Handle<ParameterContainerAbility> _parameterContainer;
    std::shared_ptr<PersistentData> _data;
    CompositeDisposable _disposable;
    CompositeDisposable _curLevelDisposable;
    CompositeDisposable _activeStateWait;
    CompositeDisposable _filters;  // for the business's life
    std::shared_ptr<UnitFilter<Business>> _allBusiness;
};

}  // namespace cr
