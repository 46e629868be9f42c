/*
 * Keeps the balances in a saved map and leads credits and charges into one SetCurrency overload,
 * which writes, saves and then raises the event. Initialize loads the record and either resumes it
 * or rebuilds it from the location's start resources. Checking and charging are separate steps,
 * joined by TryReduceCurrency. Writes without a currency are logged and refused.
 */
#include "economy/wallet/wallet_manager.h"

#include <cmath>

#include "app/audio/i_audio_manager.h"
#include "app/configs/config_dictionary.h"
#include "app/configs/i_config_provider.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/multi_currency_amount.h"
#include "economy/wallet/wallet_config.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace cr {
namespace {

// An amount without a currency is a content error; the wallet refuses it rather than keeping a balance under "".
bool IsKnown(const CurrencyConfig* currency) {
    if (!currency) {
        Log::Error("The wallet is given an amount without a currency");
    }
    return currency != nullptr;
}

}  // namespace

DESCRIBE(WalletManager::PersistentData) {
    FIELD(Currencies);
}

// Without ConvertTo links, a player who holds 500 of a kept currency and 80 of another with a
// start value of 10 enters a new location with 500 and 10.
void WalletManager::Initialize([[maybe_unused]] int level, bool isNewLocation) {
    const bool isFound = _persistentData.TryLoad(SaveKey);
    if (isFound) {
        // Runs before a balance is read, so neither the views nor the kept balances get a value
        // out of range.
        KeepWithinLimits();
    }
    if (isFound && !isNewLocation) {
        AnnounceBalances();
        return;
    }
    const StartResources* startResources = _locationManager->CurrentLocation().StartResources;
    if (isFound && !_persistentData->Currencies.empty() && startResources) {
        // The kept balances are copied out before Reset discards the record they are read from.
        _dontClearValues.clear();
        for (const StartResources::Resource& kept : startResources->DontClearValues) {
            _dontClearValues.push_back({kept.CurrencyConfig, GetCurrency(kept.CurrencyConfig)});
        }
    }
    _persistentData.Reset();
    // Handed over once: a later start without a record must not credit them again.
    for (const StartResources::Resource& kept : std::exchange(_dontClearValues, {})) {
        IncreaseCurrency(kept.CurrencyConfig, kept.Value, true, true);
    }
    if (startResources) {
        for (const StartResources::Resource& start : startResources->StartValues) {
            IncreaseCurrency(start.CurrencyConfig, start.Value, true, true);
        }
    }
    // Each credit has saved already; this save covers a start with nothing to credit, where the
    // reset record is still unwritten.
    _persistentData.Save();
    AnnounceBalances();
}

void WalletManager::KeepWithinLimits() {
    auto& balances = _persistentData->Currencies;
    const auto& configs = _configProvider->Get<ConfigDictionary>();
    // Unknown currencies go first, so one that also has a bad value is counted once.
    const size_t unknown =
        std::erase_if(balances, [&](const auto& entry) { return !configs.Find<CurrencyConfig>(entry.first); });
    size_t negative = 0;
    size_t huge = 0;
    for (auto& [guid, value] : balances) {
        // The isfinite test is needed for NaN, which fails both comparisons and would be kept.
        // Infinity becomes 0 too, not MaxBalance, while 2e12 is brought down to 1e12.
        if (!std::isfinite(value) || value < 0) {
            value = 0;
            ++negative;
        } else if (value > MaxBalance) {
            value = MaxBalance;
            ++huge;
        }
    }
    if (unknown > 0 || negative > 0 || huge > 0) {
        Log::Warning(
            Format("The wallet dropped {0} balances of currencies that the game does not have, set {1} that were below "
                   "nothing to nothing and brought {2} down to the most that play makes, {3}",
                   unknown, negative, huge, MaxBalance));
        _persistentData.Save();
    }
}

void WalletManager::AnnounceBalances() {
    for (const CurrencyConfig* currency : _configProvider->Get<WalletConfig>().Currencies) {
        // A currency held at 0 is announced; one that the record has but WalletConfig does not
        // list is not.
        if (_persistentData->Currencies.contains(currency->Guid)) {
            OnCurrencyChanged.Invoke(currency);
        }
    }
}

void WalletManager::IncreaseCurrency(const CurrencyConfig* currency, double value, bool isPlaySound, bool isCallEvent) {
    if (!IsKnown(currency)) {
        return;
    }
    // Each link gets the same value, without a rate: 5 of A, which converts into B, adds 5 to A
    // and 5 to B. The loop relies on CurrencyConfig::Validate refusing a chain that returns to
    // itself. A link's events are raised before the next link is credited.
    for (const CurrencyConfig* credited = currency; credited; credited = credited->ConvertTo) {
        SetCurrency(credited, GetCurrency(credited) + value, isCallEvent);
        if (isPlaySound) {
            _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().ResourceCollectTrack);
        }
        if (isCallEvent) {
            OnCurrencyIncreased.Invoke(credited, value);
        }
    }
}

void WalletManager::IncreaseCurrency(const CurrencyAmount& amount) {
    IncreaseCurrency(amount.Type, amount.Value, true, true);
}

bool WalletManager::TryReduceCurrency(const MultiCurrencyAmount& amount) {
    // All entries are checked before the first charge, so a refused price leaves every balance as
    // it was.
    if (!IsEnoughCurrency(amount)) {
        return false;
    }
    ReduceCurrency(amount);
    return true;
}

bool WalletManager::TryReduceCurrency(const CurrencyAmount& amount) {
    if (!IsEnoughCurrency(amount)) {
        return false;
    }
    ReduceCurrency(amount);
    return true;
}

bool WalletManager::TryReduceCurrency(const CurrencyConfig* currency, double value) {
    // A null currency fails here, so it is logged once and does not reach the charge.
    if (!IsEnoughCurrency(currency, value)) {
        return false;
    }
    ReduceCurrency(currency, value);
    return true;
}

void WalletManager::ReduceCurrency(const CurrencyAmount& amount) {
    ReduceCurrency(amount.Type, amount.Value);
}

void WalletManager::ReduceCurrency(const CurrencyConfig* currency, double value) {
    if (IsKnown(currency)) {
        // Nothing stops the result at 0: charging 30 from 20 stores -10, which KeepWithinLimits
        // sets to 0 when the record is next loaded.
        SetCurrency(currency, GetCurrency(currency) - value, true);
    }
}

void WalletManager::ReduceCurrency(const MultiCurrencyAmount& amount) {
    // Each entry saves and raises its event on its own, so a listener can run while later entries
    // are still uncharged.
    for (const CurrencyAmount& entry : amount) {
        ReduceCurrency(entry);
    }
}

void WalletManager::SetCurrency(const CurrencyAmount& amount) {
    SetCurrency(amount.Type, amount.Value, true);
}

void WalletManager::SetCurrency(const CurrencyConfig* currency, double value, bool isCallEvent) {
    if (!IsKnown(currency)) {
        return;
    }
    _persistentData->Currencies[currency->Guid] = value;
    // Stored and saved before the event, so a listener that asks for the balance gets the new one.
    _persistentData.Save();
    if (isCallEvent) {
        OnCurrencyChanged.Invoke(currency);
    }
}

bool WalletManager::IsEnoughCurrency(const CurrencyConfig* currency, double value) const {
    // Holding exactly the price is enough. A null currency is not affordable even at a value of 0.
    return IsKnown(currency) && value <= GetCurrency(currency);
}

bool WalletManager::IsEnoughCurrency(const CurrencyAmount& amount) const {
    return IsEnoughCurrency(amount.Type, amount.Value);
}

bool WalletManager::IsEnoughCurrency(const MultiCurrencyAmount& amount) const {
    return std::ranges::all_of(amount, [this](const CurrencyAmount& entry) { return IsEnoughCurrency(entry); });
}

double WalletManager::GetCurrency(const CurrencyConfig* currency) const {
    if (!currency) {
        return 0;
    }
    // Looks up with find, so asking about a currency adds no entry for a later save to write.
    const auto held = _persistentData->Currencies.find(currency->Guid);
    return held == _persistentData->Currencies.end() ? 0 : held->second;
}

}  // namespace cr
