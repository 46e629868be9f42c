#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "meta/rewards/i_reward.h"

namespace cr {

class CurrencyConfig;
class IAnalyticsManager;
class IObjectCreator;
class IWalletManager;

// An amount of one currency: a price, an income, a reward. Amounts have no value equality; SameAs compares the
// currency. The wallet never rounds them.
class CurrencyAmount : public Object, public IReward {
    REFLECTED(CurrencyAmount, Object)

public:
    // Reads "CurrencyType" and "CurrencyValue" from a sheet row (currency_amount_converter.h).
    class CurrencyAmountConverter;

    explicit CurrencyAmount(const CurrencyConfig* type = nullptr, double value = 0) : Type(type), Value(value) {}

    // Null only where a sheet named no known currency, which is a content error.
    const CurrencyConfig* Type = nullptr;
    double Value = 0;

    // As a reward: the value, the currency's config, and a credit to the wallet.
    double GetValue() const override { return Value; }
    const CompositeConfig& GetConfig() const override;
    std::shared_ptr<IReward> Clone() const override;
    bool Merge(const IReward* other) override;
    bool SameAs(const IReward* other) const override;
    void Accept(const SettingsTakeReward& settings) override;
    // Announces the currency's balance again, after a grant that held the event back.
    void CallRewardEvent() override;
    std::string ToString() const override;

private:
    Injected<IObjectCreator> _objectCreator;
    Injected<IWalletManager> _walletManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
