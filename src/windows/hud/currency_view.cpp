/*
 * Shows the wallet's balance of one configured currency beside its icon, rewriting the text
 * whenever the wallet reports that currency.
 */
#include "windows/hud/currency_view.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(CurrencyView) {
    FIELD(_countLable);
    FIELD(_icon);
    FIELD(_config).Required();
}

void CurrencyView::OnFirstFrame() {
    _icon->SetSprite(_config->Config.Get<parts::MainIcon>());
    // The initial invoke passes `_config` itself, so it gets past the currency check in
    // OnCurrencyChanged and fills the label at once.
    _walletManager->OnCurrencyChanged.AddListener(this, &CurrencyView::OnCurrencyChanged)
        .WithInvoke(_config)
        .AddTo(_disposable);
}

void CurrencyView::OnCurrencyChanged(const CurrencyConfig* currency) {
    if (currency == _config) {
        _countLable->SetText(CurrencyFormatter::ToShortCurrency(_walletManager->GetCurrency(_config)));
    }
}

}  // namespace cr
