/*
 * Checks an amount of currency as a reward: when it merges with another, what its clone holds, and
 * what a grant does to the wallet and the reports. The fixture starts the wallet with one coin and
 * records the Guid of each currency that changes.
 */
#include "economy/wallet/currency_amount.h"

#include "economy/wallet/currency_config.h"
#include "economy/wallet/wallet_services.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {
namespace {

// Another kind of reward, for comparisons across kinds.
class TokenReward : public Object, public IReward {
public:
    double GetValue() const override { return 1; }
    const CompositeConfig& GetConfig() const override { return _config; }
    std::shared_ptr<IReward> Clone() const override { return std::make_shared<TokenReward>(); }
    bool Merge(const IReward*) override { return false; }
    // The cast of a null pointer gives null, so nothing is never the same as a token.
    bool SameAs(const IReward* other) const override { return dynamic_cast<const TokenReward*>(other); }
    void Accept(const SettingsTakeReward&) override {}
    void CallRewardEvent() override {}
    std::string ToString() const override { return {}; }

private:
    CompositeConfig _config;
};

class CurrencyAmountTest : public WalletServicesTest {
protected:
    void SetUp() override {
        Start();
        ResumeWallet({{"coin", 1}});
        // Added after the wallet is filled, so that the starting coin is not among the recorded
        // changes.
        Wallet().OnCurrencyChanged.AddListener(
            &_listener, [this](const CurrencyConfig* currency) { _changes.push_back(currency->Guid); });
    }

    Object _listener;
    std::vector<std::string> _changes;
};

TEST_F(CurrencyAmountTest, AmountsMergeOnlyWithAmountsOfTheSameCurrency) {
    CurrencyAmount coins(Currency("coin"), 2);
    const CurrencyAmount moreCoins(Currency("coin"), 0.5);
    const CurrencyAmount gems(Currency("gem"), 7);
    const TokenReward token;
    for (const IReward* other : std::initializer_list<const IReward*>{nullptr, &gems, &token}) {
        EXPECT_FALSE(coins.SameAs(other));
        EXPECT_FALSE(coins.Merge(other));
    }
    // The three refused merges must leave the amount as it was.
    EXPECT_EQ(coins.Value, 2);
    EXPECT_TRUE(coins.Merge(&moreCoins));
    EXPECT_EQ(coins.Value, 2.5);
    EXPECT_EQ(moreCoins.Value, 0.5);
}

TEST_F(CurrencyAmountTest, ACloneIsANewAmountThatCanBeGranted) {
    const CurrencyAmount original(Currency("gem"), 124000);
    const std::shared_ptr<IReward> clone = original.Clone();
    ASSERT_NE(clone.get(), &original);
    EXPECT_TRUE(clone->SameAs(&original));
    EXPECT_EQ(clone->GetValue(), 124000);
    EXPECT_EQ(clone->ToString(), "124K");
    clone->Accept({});
    EXPECT_EQ(Wallet().GetCurrency(Currency("gem")), 124000);
}

TEST_F(CurrencyAmountTest, AGrantReportsWholeCountsWithinThirtyTwoBitsAndMayHoldItsEventBack) {
    SettingsTakeReward silent;
    silent.Placement = "Shop";
    silent.IsNeedInvokeEvent = false;
    CurrencyAmount coins(Currency("coin"), 2.9);
    coins.Accept(silent);
    // The grant itself is silent; the event comes only with CallRewardEvent.
    EXPECT_THAT(_changes, testing::IsEmpty());
    coins.CallRewardEvent();
    EXPECT_THAT(_changes, testing::ElementsAre("coin"));

    CurrencyAmount(Currency("gem"), 3e9).Accept({});
    CurrencyAmount(Currency("gem"), -1e12).Accept({});
    // Each report gives the amount, then the balance, with fractions cut off: 2.9 shows as 2, and
    // 1 + 2.9 = 3.9 as 3. Values beyond 32 bits stop at the limits, so 3e9 shows as 2147483647. An
    // empty placement leaves two spaces.
    EXPECT_THAT(RewardReports(), testing::ElementsAre("coin Shop 2 3 Currency", "gem  2147483647 2147483647 Currency",
                                                      "gem  -2147483648 -2147483648 Currency"));
}

}  // namespace
}  // namespace cr
