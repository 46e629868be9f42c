/*
 * Waits on wallet changes or on a business's upgrade test, and pays out currency. The two currency
 * waits share one pattern: clear the flag, subscribe, poll the flag, unsubscribe. Their listeners
 * just record a match, and the coroutine goes on from its own poll.
 */
#include "scripting/instructions/wallet_instructions.h"

#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "framework/filters/unit_manager.h"

namespace cr {

DESCRIBE(WaitCurrencyChanged) {
    FIELD(currencyConfig).Required();
}

Routine WaitCurrencyChanged::Execute(YieldInstructionProcessor&) {
    // Without this reset a second run would end at once on the flag left by the first.
    _changed = false;
    _disposable.Dispose();
    _disposable = _walletManager->OnCurrencyChanged.AddListener(
        this, [this](const CurrencyConfig* currency) { _changed = _changed || currency == currencyConfig; });
    co_await Until([this] { return _changed; });
    _disposable.Dispose();
}

DESCRIBE(WaitCurrencyChangedByTarget) {
    FIELD(currencyConfig).Required();
    FIELD(targetCurrency);
}

Routine WaitCurrencyChangedByTarget::Execute(YieldInstructionProcessor&) {
    _changed = false;
    _disposable.Dispose();
    _disposable = _walletManager->OnCurrencyChanged.AddListener(this, [this](const CurrencyConfig* currency) {
        // The balance is read during the event and compared exactly: with a target of 100, a
        // change from 90 to 110 does not match and the wait goes on.
        _changed = _changed || (currency == currencyConfig && _walletManager->GetCurrency(currency) == targetCurrency);
    });
    co_await Until([this] { return _changed; });
    _disposable.Dispose();
}

DESCRIBE(WaitBusinessUpgradeAvailability) {
    FIELD(businessConfig).Required();
}

void WaitBusinessUpgradeAvailability::OnInjected() {
    _businessUpgradeAbility =
        BusinessExtensions::TryGetBusinessAbility<BusinessUpgradeAbility>(*_unitManager, businessConfig);
}

Routine WaitBusinessUpgradeAvailability::Execute(YieldInstructionProcessor&) {
    // This polls a state, not an event, so an upgrade that is available already ends the wait
    // without a further change.
    co_await Until(
        [this] { return _businessUpgradeAbility && _businessUpgradeAbility->AssertBusinessUpgradeAbility(); });
}

DESCRIBE(IncreaseCurrency) {
    FIELD(currencyConfig).Required();
    FIELD(amount);
}

Routine IncreaseCurrency::Execute(YieldInstructionProcessor&) {
    _walletManager->IncreaseCurrency(currencyConfig, amount, true, true);
    co_await NextFrame();
}

}  // namespace cr
