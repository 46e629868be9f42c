/*
 * Lays out a business's production cycle as icons with figures: inputs, time, output and stock.
 * Initialize stores the ability, its parameters and the product's currency, rebuilds the input
 * items, and then subscribes the refreshes to the caller's group. Output and time follow the
 * levels of their parameters, and stock follows the wallet. The refreshes use the stored members,
 * so these have to be set before the listeners, which also run at once, are added.
 */
#include "windows/business/panel/income_view.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/time_formatter.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_system.h"

namespace cr {

DESCRIBE(IncomeViewItem) {
    FIELD(Icon);
    FIELD(Label);
}

DESCRIBE(IncomeView) {
    FIELD(_inputCategory).Optional();
    FIELD(_inputSeparator).Optional();
    FIELD(_inputParent);
    FIELD(_itemPrefab);
    FIELD(_timeItem);
    FIELD(_outputItem);
    FIELD(_stockItem);
}

std::string IncomeView::CycleTimeText(float seconds) {
    // The seconds' format has no room for whole minutes.
    return seconds < 60 ? TimeFormatter::ToFloatSeconds(seconds) + "s" : TimeFormatter::ToShortTime(seconds);
}

void IncomeView::Initialize(Business& business, CompositeDisposable& group) {
    _businessIncomeAbility = business.GetAbility<BusinessIncomeAbility>();
    Require(_businessIncomeAbility, "The income panel needs a business with income");
    _timeParameter = _businessIncomeAbility->TimeParameter();
    _amountParameter = _businessIncomeAbility->AmountParameter();
    const auto& config = business.BusinessConfig->GetPart<BusinessIncomeConfig>();
    _outputCurrency = config.OutputResourceType;
    // A business may have no output currency; the override sprite is then null for both the output
    // and the stock item.
    const Sprite* productIcon = _outputCurrency ? _outputCurrency->Config.Get<parts::MainIcon>().Value : nullptr;
    _outputItem->Icon->SetOverrideSprite(productIcon);
    _stockItem->Icon->SetOverrideSprite(productIcon);

    // The view can be initialized again for another business, so the former items have to go
    // first, or the new inputs would be added after them.
    ClearInputs();
    // Input amounts depend on the business's level and are read for this level only; the listeners
    // below don't touch them.
    const int level = BusinessExtensions::GetLevel(business);
    for (const auto& input : config.RequiredResources) {
        IncomeViewItem& item = Instantiate(*_itemPrefab, _inputParent.Get());
        item.Icon->SetOverrideSprite(input->Resource ? input->Resource->Config.Get<parts::MainIcon>().Value : nullptr);
        item.Label->SetText(CurrencyFormatter::ToShortCurrency(input->AmountAt(level)));
        _inputs.emplace_back(&item.GetObject());
    }
    // The heading and the separator are optional in the description, hence the null check. They
    // are hidden for a business without inputs and shown again for one that has some.
    for (SceneObject* object : {_inputCategory.Get(), _inputSeparator.Get()}) {
        if (object) {
            object->SetActive(!config.RequiredResources.empty());
        }
    }

    if (_amountParameter) {
        _amountParameter->OnLevelChanged.AddListener(this, &IncomeView::RefreshOutput).WithInvoke().AddTo(group);
    }
    if (_timeParameter) {
        _timeParameter->OnLevelChanged.AddListener(this, &IncomeView::RefreshTime).WithInvoke().AddTo(group);
    }
    // The first call passes the product's own currency, so that it gets through the comparison in
    // RefreshStock and fills the label without waiting for a change in the wallet.
    _wallet->OnCurrencyChanged.AddListener(this, &IncomeView::RefreshStock).WithInvoke(_outputCurrency).AddTo(group);
    RebuildLayouts();
}

void IncomeView::RefreshOutput() {
    // The figure comes from the ability's income value and not from the amount parameter, whose
    // level change only triggers the refresh.
    _outputItem->Label->SetText(CurrencyFormatter::ToShortCurrency(_businessIncomeAbility->IncomeValue()));
}

void IncomeView::RefreshTime() {
    _timeItem->Label->SetText(CycleTimeText(static_cast<float>(_timeParameter->Value())));
}

void IncomeView::RefreshStock(const CurrencyConfig* currency) {
    // The wallet reports changes of other currencies too, and these are ignored here. The null
    // check also keeps a business without a product from asking the wallet for a null currency.
    if (currency && currency == _outputCurrency) {
        _stockItem->Label->SetText(CurrencyFormatter::ToShortCurrency(_wallet->GetCurrency(currency)));
    }
}

void IncomeView::ClearInputs() {
    for (const Handle<SceneObject>& input : _inputs) {
        // A handle may already be empty if its object was destroyed elsewhere, for instance along
        // with its parent.
        if (input) {
            Destroy(input.Get());
        }
    }
    // Emptying the list leaves it ready for the items of the next Initialize.
    _inputs.clear();
}

}  // namespace cr
