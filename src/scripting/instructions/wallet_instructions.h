#pragma once

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps that wait for the wallet or a business, and one that pays the player.
namespace cr {

class BusinessConfig;
class BusinessUpgradeAbility;
class CurrencyConfig;
class IUnitManager;
class IWalletManager;

// Ends at the first change of the currency after the start.
class WaitCurrencyChanged : public BaseYieldInstruction {
    REFLECTED(WaitCurrencyChanged, BaseYieldInstruction)

public:
    explicit WaitCurrencyChanged(const CurrencyConfig* currency = nullptr)
        : Base("Wait Currency Changed"), currencyConfig(currency) {}

    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    const CurrencyConfig* currencyConfig = nullptr;
    Injected<IWalletManager> _walletManager;
    Subscription _disposable;
    bool _changed = false;
};

// Ends at the first change after the start that leaves the balance exactly at the target.
class WaitCurrencyChangedByTarget : public BaseYieldInstruction {
    REFLECTED(WaitCurrencyChangedByTarget, BaseYieldInstruction)

public:
    explicit WaitCurrencyChangedByTarget(const CurrencyConfig* currency = nullptr, double target = 0)
        : Base("Wait Currency Changed By Target"), currencyConfig(currency), targetCurrency(target) {}

    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    const CurrencyConfig* currencyConfig = nullptr;
    double targetCurrency = 0;
    Injected<IWalletManager> _walletManager;
    Subscription _disposable;
    bool _changed = false;
};

// Ends once the business's next level can be bought. The business is looked up when the step is injected; without
// one the step waits for ever.
class WaitBusinessUpgradeAvailability : public BaseYieldInstruction {
    REFLECTED(WaitBusinessUpgradeAvailability, BaseYieldInstruction)

public:
    WaitBusinessUpgradeAvailability() : Base("Wait Business Upgrade Availability") {}

    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override;

private:
    const BusinessConfig* businessConfig = nullptr;
    Injected<IUnitManager> _unitManager;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
};

// Pays the player, with sound and events.
class IncreaseCurrency : public BaseYieldInstruction {
    REFLECTED(IncreaseCurrency, BaseYieldInstruction)

public:
    IncreaseCurrency() : Base("IncreaseCurrency") {}

    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    const CurrencyConfig* currencyConfig = nullptr;
    double amount = 0;
    Injected<IWalletManager> _walletManager;
};

}  // namespace cr
