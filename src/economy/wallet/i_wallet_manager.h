#pragma once

#include "engine/core/disposable_action.h"

namespace cr {

class CurrencyConfig;
class CurrencyAmount;
struct MultiCurrencyAmount;

// The player's balances. Every change is saved at once and announced. Balances may go below zero only through
// ReduceCurrency, which does not check; callers that must not overdraw use TryReduceCurrency or IsEnoughCurrency.
class IWalletManager {
public:
    virtual ~IWalletManager() = default;

    // At every start of gameplay. A newly entered location wipes every balance but those of its DontClearValues and
    // credits its start values. The location's index is not used.
    virtual void Initialize(int level, bool isNewLocation) = 0;

    // A balance was written.
    DisposableAction<const CurrencyConfig*> OnCurrencyChanged;
    // A currency was credited by an amount.
    DisposableAction<const CurrencyConfig*, double> OnCurrencyIncreased;

    // Credits the currency, and again each currency down its ConvertTo chain, each with its own sound and events.
    virtual void IncreaseCurrency(const CurrencyConfig* currency, double value, bool isPlaySound, bool isCallEvent) = 0;
    // With sound and events.
    virtual void IncreaseCurrency(const CurrencyAmount& amount) = 0;

    // Charges only if every entry is affordable, and answers whether it did. Charges never touch ConvertTo and play
    // no sound.
    virtual bool TryReduceCurrency(const MultiCurrencyAmount& amount) = 0;
    virtual bool TryReduceCurrency(const CurrencyAmount& amount) = 0;
    virtual bool TryReduceCurrency(const CurrencyConfig* currency, double value) = 0;
    // Charges without a check.
    virtual void ReduceCurrency(const CurrencyAmount& amount) = 0;
    virtual void ReduceCurrency(const CurrencyConfig* currency, double value) = 0;
    virtual void ReduceCurrency(const MultiCurrencyAmount& amount) = 0;

    // Writes the balance as it is given. The amount form raises the event.
    virtual void SetCurrency(const CurrencyAmount& amount) = 0;
    virtual void SetCurrency(const CurrencyConfig* currency, double value, bool isCallEvent) = 0;

    // Each entry of a price against the whole balance; an empty price is affordable.
    virtual bool IsEnoughCurrency(const CurrencyConfig* currency, double value) const = 0;
    virtual bool IsEnoughCurrency(const CurrencyAmount& amount) const = 0;
    virtual bool IsEnoughCurrency(const MultiCurrencyAmount& amount) const = 0;

    // 0 for a currency that was never written.
    virtual double GetCurrency(const CurrencyConfig* currency) const = 0;
};

}  // namespace cr
