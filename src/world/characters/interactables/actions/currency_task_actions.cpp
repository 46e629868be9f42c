/*
 * Carries out the money effects of a task at a place. Both actions reach the place's business
 * through its link ability on their first run and keep what they found. Earning then goes through
 * the business's income ability and shows the sum over the character, while spending goes through
 * the wallet.
 */
#include "world/characters/interactables/actions/currency_task_actions.h"

#include "app/configs/config_parts.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/graphics/sprite.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/overlays/character_overlays.h"

namespace cr {

namespace {

// Null when the place has no business link, which the callers turn into an action that does
// nothing.
Business* BusinessOf(const Interactable& interactable) {
    const auto* link = interactable.GetAbility<InteractableBusinessAbility>();
    return link ? link->Business() : nullptr;
}

}  // namespace

DESCRIBE(EarnCurrencyAction) {}

void EarnCurrencyAction::Execute(Interactable& interactable, Character* character) {
    // The exchange returns the old flag, so the lookup runs once. A failed lookup is kept too, and
    // later runs then do nothing.
    if (!std::exchange(_isTaken, true)) {
        const Business* business = BusinessOf(interactable);
        _incomeAbility = business ? business->GetAbility<BusinessIncomeAbility>() : nullptr;
    }
    // The inputs of the cycle are paid before its income is collected, and a failed payment ends
    // the run with nothing earned.
    if (!_incomeAbility || !_incomeAbility->TryReduceCurrency()) {
        return;
    }
    const double income = _incomeAbility->CollectIncome();
    auto* profit = character ? character->GetAbility<ProfitNumbersAbility>() : nullptr;
    const CurrencyConfig* output = BusinessExtensions::TryGetOutputCurrencyConfig(_incomeAbility->Unit());
    const auto* icon = output ? output->Config.TryGet<parts::MainIcon>() : nullptr;
    // The income is already collected here, so a missing character or missing numbers ability
    // costs only the display. Without an icon the numbers get null.
    if (profit) {
        profit->Init(income, icon ? icon->Value : nullptr);
    }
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
    // The value is read on each run, so a changed parameter changes the next payment.
    const double amount = _parameter->Value();
    if (_walletManager->IsEnoughCurrency(_currencyConfig, amount)) {
        _walletManager->ReduceCurrency(_currencyConfig, amount);
    }
}

DESCRIBE(SleepAction) {}

}  // namespace cr
