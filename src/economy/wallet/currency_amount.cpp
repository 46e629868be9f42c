/*
 * Lets an amount act as a reward that credits itself to the wallet and then reports the grant to
 * analytics.
 */
#include "economy/wallet/currency_amount.h"

#include "app/analytics/i_analytics_manager.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

DESCRIBE(CurrencyAmount) {
    FIELD(Type).Required();
    FIELD(Value);
}

const CompositeConfig& CurrencyAmount::GetConfig() const {
    Require(Type != nullptr, "The amount has no currency");
    return Type->Config;
}

void CurrencyAmount::Accept(const SettingsTakeReward& settings) {
    // GetConfig requires a currency, but a grant without one is only logged and skipped.
    if (!Type) {
        Log::Error("An amount without a currency is not credited");
        return;
    }
    _walletManager->IncreaseCurrency(Type, Value, settings.IsPlaySound, settings.IsNeedInvokeEvent);
    // Comes after the credit, so the reported balance includes it: 50 held and 20 granted give 20
    // and 70.
    _analyticsManager->ReportGetReward(Type->Guid, settings.Placement, RewardCount(Value),
                                       RewardCount(_walletManager->GetCurrency(Type)), "Currency");
}

void CurrencyAmount::CallRewardEvent() {
    _walletManager->OnCurrencyChanged.Invoke(Type);
}

}  // namespace cr
