#include "windows/business/max_building_view.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "windows/business/business_skip_pricing.h"

namespace cr {

DESCRIBE(MaxBuildingView) {
    FIELD(_nameLabel);
    FIELD(_businessIconImage);
    FIELD(_progressBar);
    FIELD(_timeLabel);
    FIELD(_businessLevelLabel);
    FIELD(_nextbusinessLevelLabel);
    FIELD(_skipButton);
    FIELD(_skipButtonActivity);
    FIELD(_skipButtonHardCurrency);
    FIELD(_skipButtonHardCurrencyValue);
    FIELD(_skipButtonHardCurrencyImage);
}

void MaxBuildingView::Setting(cr::Business& business, SkipAction skipByAd, SkipAction skipForCurrency,
                              IGroupedDisposable& group) {
    GetObject().SetActive(true);
    _business = &business;
    const BusinessConfig& config = *business.BusinessConfig;
    _nameLabel->SetText(config.GetLocalizedName(true));
    _upgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    _stateMachine = business.GetAbility<BusinessStateMachine>();
    Require(_upgradeAbility, "A business in the construction queue must be one that can be built");

    const CurrencyConfig* skipCurrency = _upgradeAbility->LevelConfig().SkipFromCurrencyPrice.Type;
    _skipButtonHardCurrency->GetObject().SetActive(skipCurrency != nullptr);
    _skipButton->GetObject().SetActive(skipCurrency == nullptr);
    _skipButtonHardCurrencyImage->SetOverrideSprite(skipCurrency ? skipCurrency->Config.Get<parts::MainIcon>().Value
                                                                 : nullptr);
    if (skipCurrency) {
        ListenWhileInConstruction(*_skipButtonHardCurrency, std::move(skipForCurrency), group);
    } else {
        ListenWhileInConstruction(*_skipButton, std::move(skipByAd), group);
    }
    _businessIconImage->SetOverrideSprite(config.Configs.Get<parts::MainIcon>());
    const int level = _upgradeAbility->Level();
    _businessLevelLabel->SetText(Format("{0}", level));
    _nextbusinessLevelLabel->SetText(Format("{0}", level + 1));
}

void MaxBuildingView::Clear() {
    _business = {};
    _upgradeAbility = {};
    _stateMachine = {};
    GetObject().SetActive(false);
}

void MaxBuildingView::UpdateTime(DateTime now) {
    if (!IsInConstruction()) {
        _timeLabel->SetText("");
        _progressBar->SetFillAmount(0);
        return;
    }
    const Duration remaining = _upgradeAbility->UpgradeEndTime() - now;
    _skipButtonHardCurrencyValue->SetText(CurrencyFormatter::ToShortCurrency(
        BusinessSkipPricing::ProratedHardPrice(_upgradeAbility->LevelConfig(), remaining)));
    _timeLabel->SetText(BusinessSkipPricing::RemainingTimeText(remaining));
    const Duration whole = _upgradeAbility->UpgradeEndTime() - _upgradeAbility->UpgradeStartTime();
    _progressBar->SetFillAmount(
        whole > Duration::Zero() ? static_cast<float>((now - _upgradeAbility->UpgradeStartTime()) / whole) : 1);
}

void MaxBuildingView::UpdateSkipButtonActivity(bool isReady) {
    _skipButtonActivity->ChangeActivity(isReady);
}

void MaxBuildingView::ListenWhileInConstruction(Button& button, SkipAction skip, IGroupedDisposable& group) {
    button.Clicked
        .AddListener(this,
                     [this, skip = std::move(skip)] {
                         if (IsInConstruction()) {
                             skip(*_upgradeAbility);
                         }
                     })
        .AddTo(group);
}

bool MaxBuildingView::IsInConstruction() const {
    return _business && BusinessExtensions::CurrentStateIs<BusinessConstructionState>(*_business);
}

}  // namespace cr
