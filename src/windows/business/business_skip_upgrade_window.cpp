#include "windows/business/business_skip_upgrade_window.h"

#include "app/ads/i_ad_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "meta/shop/i_shop_manager.h"
#include "ui/widgets/toggleable_widget.h"
#include "windows/business/business_ad_skip.h"
#include "windows/business/business_skip_pricing.h"

namespace cr {

DESCRIBE(BusinessSkipUpgradeWindow) {
    FIELD(_titleLabel);
    FIELD(_timeLabel);
    FIELD(_businessIconImage);
    FIELD(_businessLevelLabel);
    FIELD(_nextBusinessIconImage);
    FIELD(_nextBusinessLevelLabel);
    FIELD(_skipButtonHardCurrency);
    FIELD(_skipButtonHardCurrencyValue);
    FIELD(_skipButtonHardCurrencyImage);
    FIELD(_constructionIcon).Required();
    FIELD(_smallIconImage);
    FIELD(_adRewardButton);
    FIELD(_adRewardToggleableWidget);
}

void BusinessSkipUpgradeWindow::Initialize(const Payload& payload) {
    // A window taken again must not act on what its last showing left.
    _showing.Dispose();
    _payload = payload;
    _isTrySkip = false;
    _isLevelChanged = false;
    Business& business = *_payload.Business;
    _upgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    Require(_upgradeAbility, "Only a business that can be built has a construction to skip");
    _upgradeAbility->OnLevelChanged.AddListener(this, &BusinessSkipUpgradeWindow::OnLevelChanged).AddTo(_showing);
    _skipButtonHardCurrency->Clicked.AddListener(this, &BusinessSkipUpgradeWindow::SkipForCurrency).AddTo(_showing);
    _adRewardButton->Clicked.AddListener(this, &BusinessSkipUpgradeWindow::SkipForAd).AddTo(_showing);

    const CurrencyConfig* currency = Step().SkipFromCurrencyPrice.Type;
    _skipButtonHardCurrencyImage->SetOverrideSprite(currency ? currency->Config.Get<parts::MainIcon>().Value : nullptr);
    const BusinessConfig& config = *business.BusinessConfig;
    _titleLabel->SetText(config.GetLocalizedName(true));
    const int level = _upgradeAbility->Level();
    _businessLevelLabel->SetText(Format(Translate("BusinessWindows/LevelShort"), level));
    _nextBusinessLevelLabel->SetText(Format(Translate("BusinessWindows/LevelShort"), level + 1));
    const Sprite* mainIcon = config.Configs.Get<parts::MainIcon>();
    _businessIconImage->SetOverrideSprite(level > 0 ? mainIcon : _constructionIcon);
    _nextBusinessIconImage->SetOverrideSprite(mainIcon);
    const auto* smallIcon = config.Configs.TryGet<parts::BusinessSmallIcon>();
    _smallIconImage->GetObject().SetActive(smallIcon != nullptr);
    if (smallIcon) {
        _smallIconImage->SetOverrideSprite(*smallIcon);
    }
    Redraw();
    EnableUpdates();
}

void BusinessSkipUpgradeWindow::OnUpdate() {
    Redraw();
    if (Remaining() < Duration::Zero()) {
        Close();
    }
}

void BusinessSkipUpgradeWindow::OnDispose() {
    DisableUpdates();
    _showing.Dispose();
    if (_payload.Business) {
        if (auto* focus = _payload.Business->GetAbility<BusinessFocusAbility>()) {
            focus->Unfocus();
        }
    }
}

void BusinessSkipUpgradeWindow::Redraw() {
    const Duration remaining = Remaining();
    const double price = BusinessSkipPricing::ProratedHardPrice(Step(), remaining);
    _timeLabel->SetText(BusinessSkipPricing::RemainingTimeText(remaining));
    _skipButtonHardCurrencyValue->SetText(CurrencyFormatter::ToShortCurrency(price));
    const bool isSkipTime = _payload.IsCanSkip && remaining.TotalSeconds() > SkipHiddenBelowSeconds;
    _skipButtonHardCurrency->GetObject().SetActive(isSkipTime && price > 0);
    _adRewardButton->GetObject().SetActive(isSkipTime);
    _adRewardToggleableWidget->SetState(_adManager->IsRewardedReady());
}

void BusinessSkipUpgradeWindow::SkipForCurrency() {
    const double price = BusinessSkipPricing::ProratedHardPrice(Step(), Remaining());
    // Nothing is left to skip, or the step cannot be skipped for currency.
    if (price <= 0 || !_upgradeAbility->IsInUpgrade()) {
        return;
    }
    _isTrySkip = true;
    if (!_walletManager->TryReduceCurrency(Step().SkipFromCurrencyPrice.Type, price)) {
        // Short of gems: the shop opens at its gem packs.
        _shopManager->TryMoveShopType(TypeShop::Crystals);
        return;
    }
    _upgradeAbility->ResetUpgradeTime(SecondsLeftAfterSkip);
    _isTrySkip = false;
    Close();
}

void BusinessSkipUpgradeWindow::SkipForAd() {
    if (!_upgradeAbility->IsInUpgrade()) {
        return;
    }
    _isTrySkip = true;
    if (!_adManager->IsRewardedReady()) {
        return;
    }
    BusinessAdSkip::ShortenConstruction(*_adManager, *_upgradeAbility,
                                        BusinessAdSkip::WhileShowing(_showing, [this] { OnAdEnded(true); }),
                                        BusinessAdSkip::WhileShowing(_showing, [this] { OnAdEnded(false); }));
}

void BusinessSkipUpgradeWindow::OnAdEnded(bool isWatched) {
    _isTrySkip = false;
    if (isWatched || _isLevelChanged) {
        Close();
    }
}

void BusinessSkipUpgradeWindow::OnLevelChanged() {
    _isLevelChanged = true;
    if (!_isTrySkip) {
        Close();
    }
}

const BusinessLevelConfig& BusinessSkipUpgradeWindow::Step() const {
    return _upgradeAbility->LevelConfig();
}

Duration BusinessSkipUpgradeWindow::Remaining() const {
    return _upgradeAbility->UpgradeEndTime() - _timeManager->CurrentDateTime();
}

}  // namespace cr
