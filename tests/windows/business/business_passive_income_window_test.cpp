/*
 * Lets two minutes of income gather on a raised stand, then claims it through the window's button.
 * The product rows and the time label are read before and after the claim, and the wallet is
 * compared with the counts the rows showed, so the displayed amounts and the paid ones are held
 * together. The window has to survive the claim and go away on its close button.
 */
#include "windows/business/business_passive_income_window.h"

#include "economy/business/business_focus_test.h"
#include "economy/business/passive_income/business_passive_income_ability.h"

namespace cr {
namespace {

using BusinessPassiveIncomeWindowTest = BusinessFocusTest;

TEST_F(BusinessPassiveIncomeWindowTest, EachProductShowsWhatHasAccruedAndItsRateAndTheWindowStaysAfterAClaim) {
    Business& stand = BuildRaised("stand", 0);
    Windows().Open<BusinessPassiveIncomeWindow>({&stand});
    PlaySeconds(120);
    // Reads the rows anew at every call, since the counts have to be compared both before and
    // after the claim.
    const auto rows = [] {
        std::vector<std::string> rows;
        for (SceneObject* row : Shown<BusinessPassiveIncomeWindow>().GetObject().Find("products")->Children()) {
            rows.push_back(row->Find("totalCountText")->GetComponent<Label>()->PlainText() + " " +
                           row->Find("productionText")->GetComponent<Label>()->PlainText());
        }
        return rows;
    };
    // 60 a minute over 120 seconds makes 120, and 1 a minute makes 2.
    EXPECT_THAT(rows(), testing::ElementsAre("120 +60/min.", "2 +1/min."));
    EXPECT_EQ(TextOf<BusinessPassiveIncomeWindow>("timeText"), "2m 00s");
    EXPECT_EQ(TextOf<BusinessPassiveIncomeWindow>("title"), "Stand");

    Press<BusinessPassiveIncomeWindow>("claimButton");
    Play(1);
    // Income runs on at 1 cash a second while frames are played, so the sum is compared with a
    // tolerance.
    EXPECT_NEAR(Wallet().GetCurrency(Cash()), 120, 0.2);
    EXPECT_NEAR(Wallet().GetCurrency(Gems()), 2, 0.01);
    EXPECT_THAT(rows(), testing::ElementsAre("0 +60/min.", "0 +1/min."));
    EXPECT_EQ(TextOf<BusinessPassiveIncomeWindow>("timeText"), "00s");

    Press<BusinessPassiveIncomeWindow>("closeButton");
    PlaySeconds(1);
    EXPECT_FALSE(Windows().IsOpen<BusinessPassiveIncomeWindow>());
}

}  // namespace
}  // namespace cr
