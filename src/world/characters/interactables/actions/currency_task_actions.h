#pragma once

#include "world/characters/interactables/actions/task_action.h"

namespace cr {

class BusinessIncomeAbility;
class CurrencyConfig;
class IWalletManager;
class Parameter;
class ParameterTypeConfig;

// Collects one income cycle of the place's business, once the cycle's inputs are paid; nothing when they cannot be.
class EarnCurrencyAction : public TaskAction {
    REFLECTED(EarnCurrencyAction, TaskAction)

public:
    void Execute(Interactable& interactable, Character* character) override;

private:
    Handle<BusinessIncomeAbility> _incomeAbility;
    bool _isTaken = false;
};

// Pays a parameter's value of the place's business in one currency, when the wallet holds it.
class SpendCurrencyTaskAction : public TaskAction {
    REFLECTED(SpendCurrencyTaskAction, TaskAction)

public:
    void Execute(Interactable& interactable, Character* character) override;

private:
    const CurrencyConfig* _currencyConfig = nullptr;
    const ParameterTypeConfig* _amountParameterConfig = nullptr;
    Injected<IWalletManager> _walletManager;
    Handle<Parameter> _parameter;
    bool _isTaken = false;
};

// A bed's effect is the time its wait takes.
class SleepAction : public TaskAction {
    REFLECTED(SleepAction, TaskAction)

public:
    void Execute(Interactable&, Character*) override {}
};

}  // namespace cr
