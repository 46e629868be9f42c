/*
 * Fills a fixed set of rows with businesses under construction and turns a press on a row into a
 * paid or ad-funded skip. Initialize wires everything one showing needs into _showing, so
 * disposing that one object detaches the window from the ads and the businesses. After that,
 * OnUpdate moves the countdowns each frame. Both skip paths raise _isTrySkip while they work, and
 * OnLevelChanged and OnAdEnded read it together with _isLevelChanged to decide when to close.
 */
#include "windows/business/max_count_building_window.h"

#include "app/ads/i_ad_manager.h"
#include "app/clock/i_time_manager.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "meta/shop/i_shop_manager.h"
#include "windows/business/business_ad_skip.h"
#include "windows/business/business_skip_pricing.h"
#include "windows/business/business_skip_upgrade_window.h"
#include "windows/business/max_building_view.h"

namespace cr {

DESCRIBE(MaxCountBuildingWindow) {
    FIELD(_buildingView);
}

void MaxCountBuildingWindow::Initialize(const Payload& payload) {
    _showing.Dispose();
    _isTrySkip = false;
    _isLevelChanged = false;
    // WithInvoke also runs the handler at once, so the buttons start from the present ad state and
    // not from the next change.
    _adManager->RewardedStateChanged
        .AddListener(this,
                     [this] {
                         for (const Handle<MaxBuildingView>& view : _buildingView) {
                             view->UpdateSkipButtonActivity(_adManager->IsRewardedReady());
                         }
                     })
        .WithInvoke()
        .AddTo(_showing);
    size_t row = 0;
    for (const Handle<Business>& business : payload.Business) {
        if (row == _buildingView.size()) {
            break;
        }
        // An empty handle takes no row: with A, null and B over three rows, A gets row 0, B gets
        // row 1 and row 2 is cleared below.
        if (!business) {
            continue;
        }
        _buildingView[row++]->Setting(
            *business, [this](BusinessUpgradeAbility& upgradeAbility) { SkipByAd(upgradeAbility); },
            [this](BusinessUpgradeAbility& upgradeAbility) { SkipForCurrency(upgradeAbility); }, _showing);
        business->GetAbility<BusinessUpgradeAbility>()
            ->OnLevelChanged.AddListener(this, &MaxCountBuildingWindow::OnLevelChanged)
            .AddTo(_showing);
    }
    for (; row < _buildingView.size(); ++row) {
        _buildingView[row]->Clear();
    }
    // Draws the first countdown now, so the rows do not wait a frame for it.
    OnUpdate();
    EnableUpdates();
}

void MaxCountBuildingWindow::OnUpdate() {
    const DateTime now = _timeManager->CurrentDateTime();
    for (const Handle<MaxBuildingView>& view : _buildingView) {
        if (view->Business()) {
            view->UpdateTime(now);
        }
    }
}

void MaxCountBuildingWindow::OnDispose() {
    DisableUpdates();
    _showing.Dispose();
}

void MaxCountBuildingWindow::SkipForCurrency(BusinessUpgradeAbility& upgradeAbility) {
    const Duration remaining = upgradeAbility.UpgradeEndTime() - _timeManager->CurrentDateTime();
    const double price = BusinessSkipPricing::ProratedHardPrice(upgradeAbility.LevelConfig(), remaining);
    // With no time left the price would be negative and credit the player.
    if (remaining <= Duration::Zero() || !upgradeAbility.IsInUpgrade()) {
        return;
    }
    // Raised before the time is cut: a level change during the skip is then only noted, and the
    // window closes once, at the end.
    _isTrySkip = true;
    if (!_walletManager->TryReduceCurrency(upgradeAbility.LevelConfig().SkipFromCurrencyPrice.Type, price)) {
        // Short of gems: the shop opens at its gem packs.
        _shopManager->TryMoveShopType(TypeShop::Crystals);
        return;
    }
    upgradeAbility.ResetUpgradeTime(BusinessSkipUpgradeWindow::SecondsLeftAfterSkip);
    _isTrySkip = false;
    Close();
}

void MaxCountBuildingWindow::SkipByAd(BusinessUpgradeAbility& upgradeAbility) {
    // The rows take no presses then; an ad that cannot start would never clear the mark.
    if (!_adManager->IsRewardedReady()) {
        return;
    }
    _isTrySkip = true;
    BusinessAdSkip::ShortenConstruction(*_adManager, upgradeAbility,
                                        BusinessAdSkip::WhileShowing(_showing, [this] { OnAdEnded(true); }),
                                        BusinessAdSkip::WhileShowing(_showing, [this] { OnAdEnded(false); }));
}

void MaxCountBuildingWindow::OnAdEnded(bool isWatched) {
    _isTrySkip = false;
    // An unwatched ad normally leaves the window open. If a level rose while the ad ran,
    // OnLevelChanged held the closing back, and it is made up for here.
    if (isWatched || _isLevelChanged) {
        Close();
    }
}

void MaxCountBuildingWindow::OnLevelChanged() {
    _isLevelChanged = true;
    if (!_isTrySkip) {
        Close();
    }
}

}  // namespace cr
