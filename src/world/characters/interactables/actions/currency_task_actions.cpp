#include "world/characters/interactables/actions/currency_task_actions.h"

#include "economy/business/business.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

namespace {

Business* BusinessOf(const Interactable& interactable) {
    const auto* link = interactable.GetAbility<InteractableBusinessAbility>();
    return link ? link->Business() : nullptr;
}

}  // namespace

DESCRIBE(EarnCurrencyAction) {}

void EarnCurrencyAction::Execute(Interactable& interactable, Character*) {
    if (!std::exchange(_isTaken, true)) {
        const Business* business = BusinessOf(interactable);
        _incomeAbility = business ? business->GetAbility<BusinessIncomeAbility>() : nullptr;
    }
    if (!_incomeAbility || !_incomeAbility->TryReduceCurrency()) {
        return;
    }
    _incomeAbility->CollectIncome();
}

DESCRIBE(SpendCurrencyTaskAction) {
    FIELD(_currencyConfig).Required();
    FIELD(_amountParameterConfig).Required();
}

void SpendCurrencyTaskAction::Execute(Interactable& interactable, Character*) {
    if (!std::exchange(_isTaken, true)) {
        const Business* business = BusinessOf(interactable);
        const auto* container = business ? business->GetAbility<ParameterContainerAbility>() : nullptr;
        _parameter = container ? container->TryGetParameter(_amountParameterConfig) : nullptr;
    }
    if (!_parameter) {
        return;
    }
    const double amount = _parameter->Value();
    if (_walletManager->IsEnoughCurrency(_currencyConfig, amount)) {
        _walletManager->ReduceCurrency(_currencyConfig, amount);
    }
}

DESCRIBE(SleepAction) {}

}  // namespace cr
