#include "windows/business/business_unlock_price_view.h"

#include "app/configs/config_parts.h"
#include "app/formatters/price_formatter.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(BusinessUnlockPriceView) {
    FIELD(_iconImage);
    FIELD(_valueLabel);
}

void BusinessUnlockPriceView::Setup(const CurrencyAmount& amount, IGroupedDisposable& group) {
    _currency = amount.Type;
    _price = amount.Value;
    _walletManager->OnCurrencyChanged.AddListener(this, &BusinessUnlockPriceView::OnCurrencyChanged)
        .WithInvoke(_currency)
        .AddTo(group);
}

void BusinessUnlockPriceView::OnCurrencyChanged(const CurrencyConfig* currency) {
    if (!currency || currency != _currency) {
        return;
    }
    _iconImage->SetOverrideSprite(currency->Config.Get<parts::MainIcon>());
    const double held = _walletManager->GetCurrency(currency);
    _valueLabel->SetText(held >= _price ? PriceFormatter::BuildPriceEnoughCurrency(held, _price)
                                        : PriceFormatter::BuildPriceNotEnoughCurrency(held, _price));
}

}  // namespace cr
