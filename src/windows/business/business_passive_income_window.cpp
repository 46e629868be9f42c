#include "windows/business/business_passive_income_window.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/time_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/config/business_config.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "economy/business/passive_income/business_passive_income_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "framework/filters/unit_manager.h"
#include "ui/elements/progress_bar.h"
#include "windows/business/product_passive_income.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(BusinessPassiveIncomeWindow) {
    FIELD(_productPanelPrefab);
    FIELD(_productsContainer);
    FIELD(_timeProgress);
    FIELD(_timeText);
    FIELD(_icon);
    FIELD(_titleLabel);
    FIELD(_claimButton);
    FIELD(_closeButton);
}

void BusinessPassiveIncomeWindow::Initialize(const Payload& payload) {
    // A window taken again starts from nothing that its last showing left.
    _showing.Dispose();
    for (const Handle<ProductPassiveIncome>& product : _products) {
        if (product) {
            DestroyObjectOf(product.Get());
        }
    }
    _products.clear();

    _business = payload.Business;
    const BusinessConfig& config = *_business->BusinessConfig;
    _config = &config.GetPart<BusinessPassiveIncomeConfig>();
    _passiveIncome = _business->GetAbility<BusinessPassiveIncomeAbility>();
    Require(_passiveIncome, "The business has no passive income");

    const auto* mainIcon = config.Configs.TryGet<parts::MainIcon>();
    _icon->GetObject().SetActive(mainIcon != nullptr);
    _icon->SetOverrideSprite(mainIcon ? mainIcon->Value : nullptr);
    _titleLabel->SetText(config.GetLocalizedName(true));
    _claimButton->Clicked.AddListener(this, &BusinessPassiveIncomeWindow::Claim).AddTo(_showing);
    for (const CurrencyAmount& output : _config->OutputResources) {
        auto& product = _objectCreator->Instantiate(*_productPanelPrefab, &_productsContainer->GetTransform());
        product.Setup(*output.Type);
        _products.emplace_back(&product);
    }
    _closeButton->Clicked.AddListener(this, &BusinessPassiveIncomeWindow::CloseAndUnfocus).AddTo(_showing);
    OnUpdate();
    EnableUpdates();
}

void BusinessPassiveIncomeWindow::OnUpdate() {
    const float accrued = _passiveIncome->TimeToIncome();
    _timeText->SetText(TimeFormatter::ToShortTime(accrued));
    _timeProgress->SetValue(_config->MaximumTime > 0 ? accrued / _config->MaximumTime : 1);
    for (size_t i = 0; i < _products.size(); ++i) {
        const CurrencyAmount& output = _config->OutputResources[i];
        _products[i]->TotalCountText().SetText(
            CurrencyFormatter::ToShortCurrency(_passiveIncome->GetCurrentAmountRound(output.Type)));
        _products[i]->ProductionText().SetText("+" + CurrencyFormatter::ToShortCurrency(output.Value) + "/min.");
    }
}

void BusinessPassiveIncomeWindow::OnDispose() {
    DisableUpdates();
    _showing.Dispose();
}

void BusinessPassiveIncomeWindow::Claim() {
    _passiveIncome->Claim();
}

void BusinessPassiveIncomeWindow::CloseAndUnfocus() {
    Close();
    CameraExtensions::Unfocus(_unitManager->GetUnit<CameraUnit>());
}

}  // namespace cr
