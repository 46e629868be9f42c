#include "windows/business/business_unlock_window.h"

#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_system.h"
#include "windows/business/business_unlock_price_view.h"

namespace cr {

DESCRIBE(BusinessUnlockWindow) {
    FIELD(_priceViewViewPrefab);
    FIELD(_businessIconImage);
    FIELD(_outputIconImage);
    FIELD(_smallIconImage);
    FIELD(_nameLabel);
    FIELD(_timeLabel);
    FIELD(_outputGroup);
    FIELD(_priceGroup);
    FIELD(_purchaseButton);
    FIELD(_inactiveButtonSprite).Required();
}

void BusinessUnlockWindow::OnAwake() {
    _activeButtonSprite = _purchaseButton->GetComponent<Image>()->GetSprite();
}

void BusinessUnlockWindow::Initialize(const Payload& payload) {
    // A window taken again starts from nothing that its last showing left.
    _showing.Dispose();
    for (const Handle<SceneObject>& view : _priceViews) {
        if (view) {
            Destroy(view.Get());
        }
    }
    _priceViews.clear();

    _business = payload.Business;
    _upgradeAbility = _business->GetAbility<BusinessUpgradeAbility>();
    Require(_upgradeAbility, "Only a business that can be built can be unlocked");
    const BusinessConfig& config = *_business->BusinessConfig;
    const BusinessLevelConfig& build = *_upgradeAbility->UpgradeConfig().Levels.front();

    const auto* smallIcon = config.Configs.TryGet<parts::BusinessSmallIcon>();
    _smallIconImage->GetObject().SetActive(smallIcon != nullptr);
    _smallIconImage->SetOverrideSprite(smallIcon ? smallIcon->Value : nullptr);
    _businessIconImage->SetOverrideSprite(build.OverrideIcon ? build.OverrideIcon
                                                             : config.Configs.Get<parts::MainIcon>().Value);
    const auto* income = config.TryGetPart<BusinessIncomeConfig>();
    _outputGroup->SetActive(income != nullptr);
    if (income && income->OutputResourceType) {
        _outputIconImage->SetOverrideSprite(income->OutputResourceType->Config.Get<parts::MainIcon>());
    }
    _nameLabel->SetText(config.GetLocalizedName(true));
    _timeLabel->SetText(TimeFormatter::ToShortTime(build.Time));

    for (const CurrencyAmount& amount : build.Price.List) {
        auto& view = _objectCreator->Instantiate(*_priceViewViewPrefab, &_priceGroup->GetTransform());
        view.Setup(amount, _showing);
        _priceViews.emplace_back(&view.GetObject());
    }

    _purchaseButton->Clicked.AddListener(this, &BusinessUnlockWindow::Purchase).AddTo(_showing);
    _upgradeAbility->ReadyToUpgradeAction.AddListener(this, &BusinessUnlockWindow::UpdatePurchaseButton)
        .WithInvoke()
        .AddTo(_showing);
    // Readiness is announced only when the build becomes affordable; the button must also follow a falling wallet.
    _walletManager->OnCurrencyChanged.AddListener(this, &BusinessUnlockWindow::UpdatePurchaseButton).AddTo(_showing);
    if (auto* focus = _business->GetAbility<BusinessFocusAbility>()) {
        focus->ChangeFocusAction.AddListener(this, &BusinessUnlockWindow::OnFocusChanged).AddTo(_showing);
    }
    RebuildLayouts();
}

void BusinessUnlockWindow::OnDispose() {
    _showing.Dispose();
    if (_business) {
        if (auto* focus = _business->GetAbility<BusinessFocusAbility>()) {
            focus->Unfocus();
        }
    }
}

void BusinessUnlockWindow::Purchase() {
    _upgradeAbility->TryUpgradeBusiness();
    Close();
}

void BusinessUnlockWindow::UpdatePurchaseButton() {
    const bool canBuy = _upgradeAbility->AssertBusinessUpgradeAbility();
    _purchaseButton->SetInteractable(canBuy);
    _purchaseButton->GetComponent<Image>()->SetSprite(canBuy ? _activeButtonSprite : _inactiveButtonSprite);
}

void BusinessUnlockWindow::OnFocusChanged(bool isInFocus) {
    if (!isInFocus) {
        Close();
    }
}

}  // namespace cr
