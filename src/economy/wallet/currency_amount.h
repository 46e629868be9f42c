#pragma once

#include "engine/services/injected.h"
#include "meta/rewards/config_amount_reward.h"

namespace cr {

class CurrencyConfig;
class IAnalyticsManager;
class IWalletManager;

// An amount of one currency: a price, an income, a reward. Amounts have no value equality; SameAs compares the
// currency. The wallet never rounds them.
class CurrencyAmount : public ConfigAmountReward<CurrencyAmount> {
    REFLECTED(CurrencyAmount, ConfigAmountReward<CurrencyAmount>)

public:
    // Reads "CurrencyType" and "CurrencyValue" from a sheet row (currency_amount_converter.h).
    class CurrencyAmountConverter;

    explicit CurrencyAmount(const CurrencyConfig* type = nullptr, double value = 0) : Type(type), Value(value) {}

    // Null only where a sheet named no known currency, which is a content error.
    const CurrencyConfig* Type = nullptr;
    double Value = 0;
    static constexpr auto ConfigField = &CurrencyAmount::Type;

    // As a reward: the currency's config, and a credit to the wallet.
    const CompositeConfig& GetConfig() const override;
    void Accept(const SettingsTakeReward& settings) override;
    // Announces the currency's balance again, after a grant that held the event back.
    void CallRewardEvent() override;

private:
    Injected<IWalletManager> _walletManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
