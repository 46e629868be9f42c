/*
 * Shows what the next level of a business asks for and offers the ways to get it. Initialize
 * empties the last showing, creates a row for each recognised business condition and each price,
 * then subscribes the rows and buttons to the events that can change them. Every subscription goes
 * into _showing, so one Dispose ends them all. RefreshButtons decides which buttons are visible
 * and active, and the skip handlers repeat its checks when pressed. GoToBusiness stands apart from
 * the window and works only with its own arguments.
 */
#include "windows/business/panel/business_level_up_window.h"

#include <cmath>

#include "app/ads/i_ad_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/time_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business_extensions.h"
#include "economy/business/conditions/business_conditions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/core/format.h"
#include "framework/filters/unit_manager.h"
#include "meta/shop/i_shop_manager.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "ui/elements/progress_bar.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/business_ad_skip.h"
#include "windows/business/panel/business_level_up_condition_view.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(BusinessLevelUpWindow) {
    FIELD(_iconImage);
    FIELD(_nameLabel);
    FIELD(_levelLabel);
    FIELD(_defaultUpgradeButtonLabel);
    FIELD(_titleFormat);
    FIELD(_progressBar);
    FIELD(_conditionPrefab);
    FIELD(_conditionParent);
    FIELD(_defaultUpgradeButton);
    FIELD(_defaultUpgradeButtonActivity);
    FIELD(_skipButtonHardCurrency);
    FIELD(_skipHardCurrencyUpgradeButtonActivity);
    FIELD(_skipButtonHardCurrencyValue);
    FIELD(_skipButtonHardCurrencyImage);
    FIELD(_adUpgradeButton);
    FIELD(_adUpgradeButtonActivity);
    FIELD(_minAdUpgradeTime);
}

// The split is at exactly one hour: 3599 seconds go to ToFloatMinutes, 3600 to ToShortTime.
std::string BusinessLevelUpWindow::ConstructionTimeText(float seconds) {
    // Minutes and seconds lose the whole hours of a longer construction.
    return seconds < 3600 ? TimeFormatter::ToFloatMinutes(seconds) : TimeFormatter::ToShortTime(seconds);
}

void BusinessLevelUpWindow::Initialize(const Payload& payload) {
    Require(payload.Business, "The level-up window needs a business");
    // A window taken again keeps nothing of its last showing.
    _showing.Dispose();
    // Rows go after the subscriptions, so no listener of the last showing is left to refresh a row
    // that is being destroyed.
    ClearRows();
    _isClickSkip = false;
    _business = payload.Business;
    _businessUpgradeAbility = _business->GetAbility<BusinessUpgradeAbility>();
    Require(_businessUpgradeAbility, "The level-up window needs a business with levels");
    _businessUpgradeConfig = &_businessUpgradeAbility->UpgradeConfig();

    const BusinessConfig& config = *_business->BusinessConfig;
    _nameLabel->SetText(config.GetLocalizedName(true));
    _levelLabel->SetText(Format(_titleFormat.ToString(), _businessUpgradeAbility->Level()));
    const auto* smallIcon = config.Configs.TryGet<parts::BusinessSmallIcon>();
    _iconImage->GetObject().SetActive(smallIcon && smallIcon->Value);
    _iconImage->SetOverrideSprite(smallIcon ? smallIcon->Value : nullptr);

    // The bar shows the mean progress of the parameters that can be raised at this level: 0.5 and
    // 1 give 0.75. With none to raise it is full, which also avoids dividing by zero.
    float progress = 0;
    int count = 0;
    const int level = _businessUpgradeAbility->Level();
    if (const auto* parameters = config.TryGetPart<BusinessParameterConfig>()) {
        for (const auto& parameter : parameters->Parameters) {
            if (BusinessParameterExtensions::IsUpgradable(*parameter, level)) {
                progress += _businessUpgradeAbility->GetParameterProgress(*parameter);
                ++count;
            }
        }
    }
    _progressBar->SetValue(count == 0 ? 1 : progress / static_cast<float>(count));

    const BusinessLevelConfig& step = Step();
    _defaultUpgradeButtonLabel->SetText(ConstructionTimeText(step.Time));

    for (const std::shared_ptr<ICondition>& condition : step.Conditions) {
        // A condition of another kind, or one without a target config, gets no row.
        const auto* required = dynamic_cast<const BusinessUpgradeCondition*>(condition.get());
        if (!required || !required->BusinessConfig) {
            continue;
        }
        BusinessLevelUpConditionView& row = CreateRow();
        const BusinessConfig* target = required->BusinessConfig;
        // Plain pointers are captured instead of this, because GoToBusiness closes the windows and
        // then goes on working with the unit manager and the config.
        row.AddButtonListener([windowManager = &*_windowManager, unitManager = &*_unitManager,
                               target] { GoToBusiness(windowManager, unitManager, target); },
                              _showing);
        // The shared condition is captured along with required, which points into the same object,
        // so the raw pointer stays valid as long as the callback exists. The row is held by a
        // handle and tested on each call.
        const auto refresh = [this, view = Handle<BusinessLevelUpConditionView>(&row), condition, required] {
            if (!view) {
                return;
            }
            const BusinessConfig& business = *required->BusinessConfig;
            view->UpdateView(business.Configs.Get<parts::MainIcon>(),
                             Format("{0} lv.{1}", business.GetLocalizedName(false), required->TargetLevel),
                             condition->IsValid(), true);
            // UpdateView may have moved this row to the top, which shifts the index of others, so
            // all rows are restriped.
            ChangeBackgroundItemViews();
        };
        condition->AddChangeValidCallback(refresh, _showing);
        refresh();
    }

    for (const CurrencyAmount& price : step.Price) {
        BusinessLevelUpConditionView& row = CreateRow();
        const CurrencyConfig* currency = price.Type;
        const double required = price.Value;
        // Each price row listens to the wallet and ignores other currencies. WithInvoke passes the
        // row's own currency, so the filter lets that first call through and the row is filled at
        // once. Holding exactly the price counts as met: 200 of 200 passes, 199 does not.
        _walletManager->OnCurrencyChanged
            .AddListener(&row,
                         [this, view = Handle<BusinessLevelUpConditionView>(&row), currency,
                          required](const CurrencyConfig* changed) {
                             if (changed != currency || !view) {
                                 return;
                             }
                             const double current = _walletManager->GetCurrency(currency);
                             view->UpdateView(currency->Config.Get<parts::MainIcon>(),
                                              CurrencyFormatter::ToShortCurrency(current) + "/" +
                                                  CurrencyFormatter::ToShortCurrency(required),
                                              current >= required, false);
                             ChangeBackgroundItemViews();
                         })
            .WithInvoke(currency)
            .AddTo(_showing);
    }

    // The subscriptions below do not invoke their listeners at once, so the buttons need this
    // first refresh.
    RefreshButtons();
    _businessUpgradeAbility->ReadyToUpgradeAction.AddListener(this, &BusinessLevelUpWindow::RefreshButtons)
        .AddTo(_showing);
    _businessUpgradeAbility->UpgradeStartedAction.AddListener(this, &BusinessLevelUpWindow::RefreshButtons)
        .AddTo(_showing);
    _adManager->RewardedStateChanged.AddListener(this, &BusinessLevelUpWindow::RefreshButtons).AddTo(_showing);
    // Readiness is announced only as it comes; a falling wallet must grey the buttons too.
    _walletManager->OnCurrencyChanged.AddListener(this, [this](const CurrencyConfig*) { RefreshButtons(); })
        .AddTo(_showing);
    _defaultUpgradeButton->Clicked.AddListener(this, &BusinessLevelUpWindow::Buy).AddTo(_showing);
    _skipButtonHardCurrency->Clicked.AddListener(this, &BusinessLevelUpWindow::SkipForHardCurrency).AddTo(_showing);
    _adUpgradeButton->Clicked.AddListener(this, &BusinessLevelUpWindow::SkipForAd).AddTo(_showing);
    RebuildLayouts();
}

const BusinessLevelConfig& BusinessLevelUpWindow::Step() const {
    return _businessUpgradeAbility->LevelConfig();
}

// Each new row is recorded at once, since ClearRows and the striping reach rows only through
// _conditionViews. That list keeps creation order, which can differ from the order on screen.
BusinessLevelUpConditionView& BusinessLevelUpWindow::CreateRow() {
    BusinessLevelUpConditionView& row = _objectCreator->Instantiate(*_conditionPrefab, _conditionParent.Get());
    _conditionViews.emplace_back(&row);
    return row;
}

void BusinessLevelUpWindow::ClearRows() {
    for (const Handle<BusinessLevelUpConditionView>& row : _conditionViews) {
        if (row) {
            Destroy(&row->GetObject());
        }
    }
    _conditionViews.clear();
}

void BusinessLevelUpWindow::ChangeBackgroundItemViews() {
    for (const Handle<BusinessLevelUpConditionView>& row : _conditionViews) {
        if (row) {
            row->CheckBackground();
        }
    }
}

void BusinessLevelUpWindow::OnOpenAnimationStart() {
    ChangeBackgroundItemViews();
}

// An upgrade already under way rules out buying, even when the ability's own check passes.
bool BusinessLevelUpWindow::CanBuy() const {
    return _businessUpgradeAbility->AssertBusinessUpgradeAbility() && !_businessUpgradeAbility->IsInUpgrade();
}

// Wider than CanBuy: a running construction can still be skipped, though nothing new can be bought
// then.
bool BusinessLevelUpWindow::CanSkip() const {
    return CanBuy() || _businessUpgradeAbility->IsInUpgrade();
}

bool BusinessLevelUpWindow::CanSkipForAd() const {
    return _adManager->IsRewardedReady() && !_adManager->IsShowing() && CanSkip();
}

// Either the hard-currency button or the ad button can be visible, not both. Without a skip price
// the ad button also needs a long enough step: with a minimum of 60 seconds a step of 45 hides it
// and one of 60 shows it.
void BusinessLevelUpWindow::RefreshButtons() {
    if (!_business) {
        return;
    }
    const bool canBuy = CanBuy();
    _defaultUpgradeButtonActivity->ChangeActivity(canBuy);

    // A level with a skip price is finished for it, never for an ad.
    const CurrencyAmount& skipPrice = Step().SkipFromCurrencyPrice;
    _skipButtonHardCurrency->GetObject().SetActive(skipPrice.Type != nullptr);
    _adUpgradeButton->GetObject().SetActive(!skipPrice.Type && Step().Time >= _minAdUpgradeTime);
    // Leaving here also keeps the lines below from reading an icon through a null currency.
    if (!skipPrice.Type) {
        _adUpgradeButtonActivity->ChangeActivity(CanSkipForAd());
        return;
    }
    _skipHardCurrencyUpgradeButtonActivity->ChangeActivity(CanSkip());
    _skipButtonHardCurrencyImage->SetOverrideSprite(skipPrice.Type->Config.Get<parts::MainIcon>());
    // Rounded up just as SkipForHardCurrency charges it, so the label and the payment agree: 2.3
    // becomes 3 in both.
    _skipButtonHardCurrencyValue->SetText(CurrencyFormatter::ToShortCurrency(std::ceil(skipPrice.Value)));
}

void BusinessLevelUpWindow::Buy() {
    _businessUpgradeAbility->TryUpgradeBusiness();
    Close();
}

void BusinessLevelUpWindow::SkipForHardCurrency() {
    // The button's own rule, and a level that a skip can raise: nothing is paid for a skip that could do nothing.
    const bool canRaise = _businessUpgradeAbility->Level() != 0 && !_businessUpgradeAbility->IsBusinessUpgradedToMax();
    const CurrencyAmount& skipPrice = Step().SkipFromCurrencyPrice;
    if (_isClickSkip || !skipPrice.Type || !CanSkip() || !canRaise) {
        return;
    }
    if (!_walletManager->TryReduceCurrency(skipPrice.Type, std::ceil(skipPrice.Value))) {
        // Short of gems: the shop opens at its gem packs.
        _shopManager->TryMoveShopType(TypeShop::Crystals);
        return;
    }
    // Set only once the payment has gone through, so a player who was short can try again in this
    // showing, while a second press during the closing is not charged again.
    _isClickSkip = true;
    _businessUpgradeAbility->UpgradeOneLevel();
    _businessUpgradeAbility->ResetUpgradeTime(SecondsLeftAfterSkip);
    _windowManager->CloseAll();
}

void BusinessLevelUpWindow::SkipForAd() {
    const BusinessLevelConfig& step = Step();
    // The visibility and readiness rules of RefreshButtons are applied again at the press, before
    // any ad is asked for.
    if (step.SkipFromCurrencyPrice.Type || step.Time < _minAdUpgradeTime || !CanSkipForAd()) {
        return;
    }
    BusinessAdSkip::BuyOrShortenConstruction(*_adManager, *_businessUpgradeAbility,
                                             BusinessAdSkip::WhileShowing(_showing, [this] { Close(); }));
}

void BusinessLevelUpWindow::OnDispose() {
    _showing.Dispose();
}

// The camera and the business are looked up after the windows have closed. The business is tested
// again after the wait, since it may vanish while the camera cannot yet focus. With no business,
// or one without a focus ability, nothing follows the closing of the windows.
Task<> GoToBusiness(IWindowManager* windowManager, IUnitManager* unitManager, const BusinessConfig* config) {
    co_await windowManager->CloseAll();
    Handle<CameraUnit> camera = unitManager->GetUnit<CameraUnit>();
    Handle<Business> business = BusinessExtensions::TryGetBusiness(*unitManager, config);
    if (!business) {
        co_return;
    }
    co_await Until([camera] { return CameraExtensions::CanFocus(camera.Get()); });
    if (!business) {
        co_return;
    }
    if (auto* focus = business->GetAbility<BusinessFocusAbility>()) {
        co_await focus->Focus();
    }
}

}  // namespace cr
