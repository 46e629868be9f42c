/*
 * Checks how the wallet credits, charges, loads and refuses amounts, on three small currencies.
 * Each test starts from a record of 20 gems and 10 coins, and may call Record to collect the
 * wallet's events from then on as lines of text. An event's line ends with the number of sounds
 * playing at that moment, so one list shows the order of balance changes, sounds and events
 * together.
 */
#include "economy/wallet/currency_config.h"
#include "economy/wallet/multi_currency_amount.h"
#include "economy/wallet/wallet_services.h"

namespace cr {
namespace {

class WalletTest : public WalletServicesTest {
protected:
    void SetUp() override {
        // Start has to come first, since ResumeWallet works on the running services. The record
        // leaves "score" out, so it begins at 0.
        Start();
        ResumeWallet({{"gem", 20}, {"coin", 10}});
    }

    // Every event of the wallet from now on, with the sounds playing when it came.
    void Record() {
        // PlayingSounds is read inside the listener: a count taken after the credit could not tell
        // whether a sound began before or after the event.
        Wallet().OnCurrencyChanged.AddListener(&_listener, [this](const CurrencyConfig* currency) {
            _events.push_back(Format("changed {0} ({1})", currency->Guid.Value, PlayingSounds()));
        });
        Wallet().OnCurrencyIncreased.AddListener(&_listener, [this](const CurrencyConfig* currency, double value) {
            _events.push_back(Format("increased {0} {1} ({2})", currency->Guid.Value, value, PlayingSounds()));
        });
    }
    static MultiCurrencyAmount Price(std::vector<std::pair<std::string_view, double>> entries) {
        MultiCurrencyAmount price;
        for (const auto& [currency, value] : entries) {
            price.Add(CurrencyAmount(Currency(currency), value));
        }
        return price;
    }
    static double Balance(std::string_view currency) { return Wallet().GetCurrency(Currency(currency)); }

    Object _listener;
    std::vector<std::string> _events;
};

TEST_F(WalletTest, ACreditRunsDownTheConversionChainWithASoundAndEventsForEachCurrency) {
    Record();
    // The 5 coins raise the balance from 10 to 15 and pass on as 5 score. For each currency the
    // sound starts between "changed" and "increased", so the count goes 0, 1 for coin and 1, 2 for
    // score.
    Wallet().IncreaseCurrency(Currency("coin"), 5, true, true);
    EXPECT_THAT(_events, testing::ElementsAre("changed coin (0)", "increased coin 5 (1)", "changed score (1)",
                                              "increased score 5 (2)"));
    EXPECT_EQ(Balance("coin"), 15);
    EXPECT_EQ(Balance("score"), 5);

    _events.clear();
    // With both flags off there are no events, yet the credit still runs down the chain: 15 + 0.25
    // coins and 5 + 0.25 score.
    Wallet().IncreaseCurrency(Currency("coin"), 0.25, false, false);
    EXPECT_THAT(_events, testing::IsEmpty());
    Step();
    EXPECT_EQ(Json::Parse(SavedFile("Wallet")),
              Json::Parse(R"({"Currencies":{"coin":15.25,"gem":20.0,"score":5.25}})"));
}

TEST_F(WalletTest, APriceIsChargedOnlyWhenEachEntryIsCoveredByTheWholeBalance) {
    Record();
    // The 5 gems are covered but 11 coins are not by 10. Gems stay at 20, so no entry may be
    // charged before the whole price has been checked.
    EXPECT_FALSE(Wallet().TryReduceCurrency(Price({{"gem", 5}, {"coin", 11}})));
    EXPECT_THAT(_events, testing::IsEmpty());
    EXPECT_EQ(Balance("gem"), 20);

    EXPECT_TRUE(Wallet().TryReduceCurrency(Price({})));
    EXPECT_THAT(_events, testing::IsEmpty());

    // Entries of one currency are not added up: each is checked against the whole balance.
    EXPECT_TRUE(Wallet().TryReduceCurrency(Price({{"coin", 6}, {"coin", 6}, {"gem", 20}})));
    // Both coin entries pass against 10, and taking 6 twice leaves -2. There is one event for each
    // entry, not one for each currency.
    EXPECT_THAT(_events, testing::ElementsAre("changed coin (0)", "changed coin (0)", "changed gem (0)"));
    EXPECT_EQ(Balance("coin"), -2);
    EXPECT_EQ(Balance("gem"), 0);
    EXPECT_EQ(Balance("score"), 0);  // charges leave the conversion chain alone
}

TEST_F(WalletTest, SingleChargesCheckOrNotAsTheyPromise) {
    const CurrencyConfig* gem = Currency("gem");
    // The comparison is inclusive: 20.5 is too much for 20 gems, exactly 20 is taken, and the
    // empty balance still covers a price of 0.
    EXPECT_FALSE(Wallet().TryReduceCurrency(gem, 20.5));
    EXPECT_TRUE(Wallet().TryReduceCurrency(CurrencyAmount(gem, 20)));
    EXPECT_FALSE(Wallet().IsEnoughCurrency(gem, 0.01));
    EXPECT_TRUE(Wallet().IsEnoughCurrency(gem, 0));

    EXPECT_EQ(Balance("score"), 0);
    // ReduceCurrency charges without a check, so 0 goes down to -3.
    Wallet().ReduceCurrency(Currency("score"), 3);
    EXPECT_EQ(Balance("score"), -3);
    // The cap that a loaded record is held to does not apply to SetCurrency: 1e300 stays as it is.
    Wallet().SetCurrency(CurrencyAmount(gem, 1e300));
    EXPECT_EQ(Balance("gem"), 1e300);
}

TEST_F(WalletTest, ARestartOnTheSameLocationKeepsTheBalancesAndShowsThemInDisplayOrder) {
    Record();
    // "retired" is no currency of this content and brings no event. The 10 coins from SetUp are
    // dropped because the new record does not name them.
    ResumeWallet({{"score", 1}, {"retired", 4}, {"gem", 2}});
    EXPECT_THAT(_events, testing::ElementsAre("changed gem (0)", "changed score (0)"));
    EXPECT_EQ(Balance("gem"), 2);
    EXPECT_EQ(Balance("coin"), 0);
}

TEST_F(WalletTest, AnEditedRecordKeepsOnlyTheBalancesThatMakeSense) {
    // A negative balance and NAN load as 0, and 1e20 is cut to the cap of 1e12. The 900 names
    // without a currency must not come back in the saved file, which is compared as a whole.
    std::map<std::string, double> balances{{"gem", -1e15}, {"coin", 1e20}, {"score", NAN}};
    for (int i = 0; i < 900; ++i) {
        balances.emplace(Format("gold_{0}", i), 1e9);
    }
    ResumeWallet(balances);
    EXPECT_EQ(Balance("gem"), 0);
    EXPECT_EQ(Balance("coin"), WalletManager::MaxBalance);
    EXPECT_EQ(Balance("score"), 0);
    EXPECT_EQ(Json::Parse(SavedFile("Wallet")), Json::Parse(R"({"Currencies":{"coin":1e12,"gem":0.0,"score":0.0}})"));
}

TEST_F(WalletTest, AnAmountWithoutACurrencyIsRefusedAndLogged) {
    Record();
    MultiCurrencyAmount price = Price({{"gem", 1}});
    price.Add(CurrencyAmount());
    // One entry without a currency spoils the whole price: the gem beside it is not charged.
    EXPECT_FALSE(Wallet().TryReduceCurrency(price));
    Wallet().IncreaseCurrency(CurrencyAmount());
    EXPECT_THAT(_events, testing::IsEmpty());
    EXPECT_EQ(Balance("gem"), 20);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(WalletTest, ACurrencyThatConvertsBackIntoItselfIsAContentError) {
    // The error is caught by hand so that its message can be checked; getting past Start means
    // that the loop a, b, c, a went unnoticed.
    try {
        Start({{"configs/loop.jsonc", R"({ "$assets": {
            "a": { "$type": "CurrencyConfig", "ConvertTo": "b" },
            "b": { "$type": "CurrencyConfig", "ConvertTo": "c" },
            "c": { "$type": "CurrencyConfig", "ConvertTo": "a" } } })"}});
        ADD_FAILURE() << "The loop was taken";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("converts into itself"));
    }
}

}  // namespace
}  // namespace cr
