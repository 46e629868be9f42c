#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "economy/wallet/i_wallet_manager.h"
#include "economy/wallet/start_resources.h"

namespace cr {

class IAudioManager;
class IConfigProvider;
class ILocationManager;

// Holds the balances by currency Guid in the record "Wallet", which outlives the move to the next location.
class WalletManager : public Object, public IWalletManager {
public:
    static constexpr const char* SaveKey = "Wallet";
    // Far above any balance that play makes, whose dearest price is some ten million: a saved balance above it was
    // edited by hand, and is brought down to it.
    static constexpr double MaxBalance = 1e12;

    struct PersistentData {
        RECORD(PersistentData)

        std::map<std::string, double> Currencies;
    };

    void Initialize(int level, bool isNewLocation) override;

    void IncreaseCurrency(const CurrencyConfig* currency, double value, bool isPlaySound, bool isCallEvent) override;
    void IncreaseCurrency(const CurrencyAmount& amount) override;

    bool TryReduceCurrency(const MultiCurrencyAmount& amount) override;
    bool TryReduceCurrency(const CurrencyAmount& amount) override;
    bool TryReduceCurrency(const CurrencyConfig* currency, double value) override;
    void ReduceCurrency(const CurrencyAmount& amount) override;
    void ReduceCurrency(const CurrencyConfig* currency, double value) override;
    void ReduceCurrency(const MultiCurrencyAmount& amount) override;

    void SetCurrency(const CurrencyAmount& amount) override;
    void SetCurrency(const CurrencyConfig* currency, double value, bool isCallEvent) override;

    bool IsEnoughCurrency(const CurrencyConfig* currency, double value) const override;
    bool IsEnoughCurrency(const CurrencyAmount& amount) const override;
    bool IsEnoughCurrency(const MultiCurrencyAmount& amount) const override;

    double GetCurrency(const CurrencyConfig* currency) const override;

private:
    // Drops the balances of currencies that the game does not have, and makes those below nothing (or no number)
    // nothing: a record edited by hand may hold either, and the wallet must not keep or write them back.
    void KeepWithinLimits();
    // Once for each currency of WalletConfig that the record holds, so that every view shows the balances.
    void AnnounceBalances();

    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;
    Injected<ILocationManager> _locationManager;
    Saved<PersistentData> _persistentData;
    // The balances that the previous wallet hands to a newly started one.
    std::vector<StartResources::Resource> _dontClearValues;
};

}  // namespace cr
