#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "framework/updates/updatable.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BusinessUpgradeAbility;
class IAdManager;
class ITimeManager;
class IShopManager;
class IWalletManager;
class MaxBuildingView;

// Shown when a construction is asked for while the construction queue is full: one row per business under
// construction, each with its countdown and a skip for hard currency or a rewarded ad, so that the player can free a
// place.
class MaxCountBuildingWindow : public PayloadWindow<MaxCountBuildingWindow>, public IUpdatable {
    REFLECTED(MaxCountBuildingWindow, PayloadWindow<MaxCountBuildingWindow>)

public:
    struct Payload {
        std::vector<Handle<cr::Business>> Business;
    };

    // Businesses beyond the template's rows are left out; rows beyond the businesses are hidden.
    void Initialize(const Payload& payload);
    void OnUpdate() override;

private:
    void OnDispose() override;

    void SkipForCurrency(BusinessUpgradeAbility& upgradeAbility);
    void SkipByAd(BusinessUpgradeAbility& upgradeAbility);
    void OnAdEnded(bool isWatched);
    void OnLevelChanged();

    Injected<IAdManager> _adManager;
    Injected<ITimeManager> _timeManager;
    Injected<IWalletManager> _walletManager;
    Injected<IShopManager> _shopManager;

    std::vector<Handle<MaxBuildingView>> _buildingView;

    // A skip under way: a level change does not close the window then. A skip that could not be paid leaves it set.
    bool _isTrySkip = false;
    bool _isLevelChanged = false;  // a listed business rose while this showing lasted
    CompositeDisposable _showing;  // what one showing subscribed, dropped before the next
};

}  // namespace cr
