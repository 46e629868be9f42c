/*
 * Checks what CurrencyRewardSizing pays for groups of cash and lead while the fixture's two bars
 * are built. Each row of a table holds the groups, a multiplier and the amounts expected; the loop
 * turns names into configs, asks for the rewards and writes each back as text to compare whole
 * lists, so order and count matter too.
 */
#include "economy/investor/investor_test.h"
#include "economy/wallet/currency_amount.h"
#include "world/events/rewards/currency_group.h"

namespace cr {
namespace {

// The events' chests are sized by what the built producers make in a cycle: the two bars 10 and 30 cash, the range,
// which stays unbuilt, 5 lead. Each case gives its groups by their currencies.
TEST_F(InvestorTest, AChestHasAnAmountForEveryGroupThatNamesAProducedOrARandomCurrency) {
    Built("bar", "TestBar");
    Built("big_bar", "TestBigBar");
    const auto groups = [](std::vector<std::vector<std::string_view>> names) {
        std::vector<CurrencyGroup> result;
        for (const auto& group : names) {
            CurrencyGroup& added = result.emplace_back();
            for (std::string_view name : group) {
                added.CurrencyConfigs.push_back(&GameContent().Get<CurrencyConfig>(name));
            }
        }
        return result;
    };
    struct Case {
        std::vector<std::vector<std::string_view>> Best;
        std::vector<std::vector<std::string_view>> Random;
        double Multiplier;
        std::vector<std::string> Expected;
    };
    // A best group pays the cycle's make times the multiplier: (10 + 30) * 2 = 80. Lead has no
    // built producer, so a best group of lead alone gives no reward, while a random group of it
    // still gives one of 0.
    const std::vector<Case> cases = {
        {{{"test_cash"}}, {}, 2, {"test_cash 80"}},
        {{{"test_cash", "test_lead"}}, {}, 1, {"test_cash 40"}},
        {{{"test_lead"}}, {}, 1, {}},
        {{}, {{"test_lead"}}, 3, {"test_lead 0"}},
        {{{"test_cash"}}, {{"test_lead"}}, 1, {"test_cash 40", "test_lead 0"}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> amounts;
        for (const auto& reward :
             CurrencyRewardSizing::MakeRewards(groups(test.Best), groups(test.Random), test.Multiplier)) {
            const auto& amount = dynamic_cast<const CurrencyAmount&>(*reward);
            // The cases name two currencies only, so what is not cash is lead.
            const char* name =
                amount.Type == &GameContent().Get<CurrencyConfig>("test_cash") ? "test_cash" : "test_lead";
            amounts.push_back(name + (" " + std::to_string(static_cast<int>(amount.Value))));
        }
        EXPECT_EQ(amounts, test.Expected) << test.Multiplier;
    }
}

}  // namespace
}  // namespace cr
