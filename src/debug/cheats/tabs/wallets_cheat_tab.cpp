/*
 * Builds the buttons that clear, raise or multiply the player's money. Each one wraps its change
 * in a function of a single currency, and ApplyAction runs it for the chosen currency or, with
 * none chosen, for each currency in the wallet config. The choice is read at the press, so one set
 * of buttons serves both cases.
 */
#include "app/configs/i_config_provider.h"
#include "debug/cheats/cheat_tab.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "economy/wallet/wallet_config.h"

namespace cr {

// Money of every kind, or of the one chosen in "Currency".
class WalletsCheatTab : public CheatTab {
    REFLECTED(WalletsCheatTab, CheatTab)

public:
    std::string Name() const override { return "Wallets"; }

    void Initialize() override {
        // Null stands for "All" and is also the starting value of the selection, so the list opens
        // on this entry.
        std::vector<ConsoleDropDownItem> items{{"All", static_cast<const CurrencyConfig*>(nullptr)}};
        for (const CurrencyConfig* currency : _configProvider->Get<WalletConfig>().Currencies) {
            items.push_back({currency->Guid.ToString(), currency});
        }
        AddDropdown<const CurrencyConfig*>(
            "Currency", [this] { return _selectedCurrency; },
            [this](const CurrencyConfig* currency) { _selectedCurrency = currency; }, std::move(items));
        AddButton("Clear", [this] {
            ApplyAction([this](const CurrencyConfig* currency) { _walletManager->SetCurrency(currency, 0, true); });
        });
        for (const auto& [label, amount] : std::initializer_list<std::pair<const char*, double>>{
                 {"Add 1", 1}, {"Add 10", 10}, {"Add 100", 100}, {"Add 1000", 1000}, {"Add 1 000 000", 1000000}}) {
            AddButton(label, [this, amount] {
                ApplyAction([this, amount](const CurrencyConfig* currency) {
                    _walletManager->IncreaseCurrency(currency, amount, true, true);
                });
            });
        }
        // Both factors are exact as doubles, so the comparison that picks the label can be relied
        // on.
        for (const double factor : {2.0, 10.0}) {
            AddButton(factor == 2 ? "x2" : "x10", [this, factor] {
                ApplyAction([this, factor](const CurrencyConfig* currency) {
                    // Works from the balance at the press: with x10, 150 becomes 1500, and a
                    // balance of zero stays zero.
                    _walletManager->SetCurrency(currency, _walletManager->GetCurrency(currency) * factor, true);
                });
            });
        }
    }

private:
    // The early return keeps the chosen currency from being changed a second time by the loop
    // below.
    void ApplyAction(const std::function<void(const CurrencyConfig*)>& action) const {
        if (_selectedCurrency) {
            action(_selectedCurrency);
            return;
        }
        for (const CurrencyConfig* currency : _configProvider->Get<WalletConfig>().Currencies) {
            action(currency);
        }
    }

    Injected<IConfigProvider> _configProvider;
    Injected<IWalletManager> _walletManager;
    const CurrencyConfig* _selectedCurrency = nullptr;
};

DESCRIBE(WalletsCheatTab) {}

}  // namespace cr
