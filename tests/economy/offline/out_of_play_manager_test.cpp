/*
 * Runs the whole game through quits, pauses and restarts on a clock that the test moves, and
 * checks how time away is banked, offered in a window and paid out. Away and Paused add to the
 * bank, StaffAll gives the businesses that earn, and TryShowPopup asks for the offer. An offer
 * needs banked time, income, a rule that allows it and no lesson in progress; when one of these
 * stops it, the time stays banked for a later ask. Payment empties the bank.
 */
#include "economy/offline/out_of_play_manager.h"

#include "app/configs/i_config_provider.h"
#include "economy/income/i_income_manager.h"
#include "economy/offline/out_of_play_config.h"
#include "economy/offline/out_of_play_test.h"
#include "quests/conditions/manual_condition.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "scripting/tutorial/tutorial_config.h"
#include "windows/offline/out_of_play_window.h"

namespace cr {
namespace {

class OutOfPlayManagerTest : public OutOfPlayTest {
protected:
    static bool IsOffered() { return Windows().IsOpen<OutOfPlayWindow>(); }
    // Changing the field tells nobody, so the change is announced by hand. The cast throws if the
    // config holds another kind of condition.
    static void SetAvailable(bool isAvailable) {
        auto& rule = dynamic_cast<ManualCondition&>(*GetConfig<OutOfPlayConfig>().Condition);
        rule.Valid = isAvailable;
        rule.InvokeStateChanged();
    }
    // Call it after Away, which starts the game anew, so that the listener hears the manager now
    // running.
    void ListenToOffers() {
        Offline().OnChangeActiveEvent.AddListener(&_listener, [this](bool isActive) { _events.push_back(isActive); });
    }

    std::vector<bool> _events;
    Object _listener;
};

TEST_F(OutOfPlayManagerTest, TheIncomePerSecondCountsOnlyTheTwoCurrenciesOfTheOfflineIncome) {
    const IIncomeManager& income = Service<IIncomeManager>();
    EXPECT_EQ(income.IncomeInSecond(Currency("test_cash")), 0) << "nothing produces yet";
    Staffed("bar", "TestBar");
    Staffed("range", "TestRange");
    Staffed("mint", "TestMint");
    Play(1);
    EXPECT_EQ(income.IncomeInSecond(Currency("test_cash")), 2);
    EXPECT_EQ(income.IncomeInSecond(Currency("test_lead")), 1);
    EXPECT_EQ(income.IncomeInSecond(Currency("test_gold")), 0) << "produced, but not one of the two";
}

TEST_F(OutOfPlayManagerTest, StartsBankAbsencesOfAtLeastTheShortestTimeUntilTheOfferIsPaid) {
    struct Case {
        double Away;
        double Banked;
    };
    // 200 s is under the minimum of 300 and banks nothing, 400 is banked whole, and 500 on top
    // makes 900.
    for (const Case& check : {Case{200, 0}, Case{400, 400}, Case{500, 900}}) {
        Away(check.Away);
        EXPECT_NEAR(Offline().TimeOutOfPlay(), check.Banked, 0.1) << check.Away;
    }
    StaffAll();
    Offline().TryShowPopup();
    // Asking for the offer spends nothing; the saved record still holds the full 900.
    EXPECT_EQ(SavedTimeOutOfPlay(), 900);
}

TEST_F(OutOfPlayManagerTest, ThreeHoursAwayPayTheCappedTimeAndAWatchedAdDoublesBothAmounts) {
    Away(3 * 3600);
    StaffAll();
    ListenToOffers();
    EXPECT_NEAR(Offline().TimeOutOfPlay(), 10800, 0.1);
    // The cap of 7200 applies to what is paid, not to the bank, which keeps all 10800. The bar's 2
    // cash a second make 14400 and the range's 1 lead 7200.
    EXPECT_EQ(Offline().RewardTime(), 7200);
    EXPECT_EQ(Offline().RewardValue(Currency("test_cash")), 14400);
    EXPECT_EQ(Offline().RewardValue(Currency("test_lead")), 7200);
    Offline().TryShowPopup();
    Play(1);
    EXPECT_TRUE(IsOffered());

    // True stands for the watched ad, whose factor of 2 turns 14400 cash into 28800.
    Offline().AddReward(true);
    EXPECT_EQ(Wallet().GetCurrency(Currency("test_cash")), 28800);
    EXPECT_EQ(Wallet().GetCurrency(Currency("test_lead")), 14400);
    EXPECT_EQ(Wallet().GetCurrency(Currency("test_gold")), 0);
    EXPECT_EQ(Offline().TimeOutOfPlay(), 0);
    Play(1);
    EXPECT_EQ(SavedTimeOutOfPlay(), 0);
    EXPECT_THAT(_events, testing::ElementsAre(true, false));
}

TEST_F(OutOfPlayManagerTest, WithNothingProducingOrTheRuleAgainstItNoOfferIsMadeAndTheTimeStaysBanked) {
    Away(3600);
    ListenToOffers();
    Offline().TryShowPopup();
    Play(1);
    EXPECT_FALSE(IsOffered()) << "no business earns";

    StaffAll();
    SetAvailable(false);
    Offline().TryShowPopup();
    Play(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_NEAR(Offline().TimeOutOfPlay(), 3600, 0.1);

    SetAvailable(true);
    Offline().TryShowPopup();
    Offline().TryShowPopup();
    Play(1);
    EXPECT_TRUE(IsOffered());
    // The single event also shows that the two refused asks above raised none.
    EXPECT_THAT(_events, testing::ElementsAre(true)) << "an offer that waits is not made twice";
}

// A lesson on the screen is never covered by the offer: the time waits, banked, for the next ask after it.
TEST_F(OutOfPlayManagerTest, NoOfferIsMadeWhileALessonRuns) {
    Away(3600);
    StaffAll();
    auto& lessons = Service<ITutorialManager>();
    lessons.SetIsActive(true);
    lessons.Execute(GameContent().Get<TutorialConfig>("test_lesson"));
    Play(1);
    // Without a lesson really running, the missing offer below would prove nothing.
    ASSERT_TRUE(lessons.InProgress());
    Offline().TryShowPopup();
    Play(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_NEAR(Offline().TimeOutOfPlay(), 3600, 0.1);

    // The lesson's only step waits 60 s, so 61 carries the game past its end.
    PlaySeconds(61);
    ASSERT_FALSE(lessons.InProgress());
    Offline().TryShowPopup();
    Play(1);
    EXPECT_TRUE(IsOffered());
}

// A pause adds to the bank as a start does, and never replaces what is banked; a resume during the start only banks.
TEST_F(OutOfPlayManagerTest, APauseAddsToTheBankAndAResumeInPlayOffersWhatIsBanked) {
    Away(900);
    StaffAll();
    Paused(400);
    EXPECT_NEAR(Offline().TimeOutOfPlay(), 1300, 0.1);
    EXPECT_FALSE(IsOffered()) << "the location's start has not finished";

    // Reports the location's start as finished; from here on a resume makes the offer by itself.
    Service<ISceneManager>().OnFinishLoad();
    // 60 s is below the minimum, so the bank stays at 1300, yet the resume still offers what is
    // there.
    Paused(60);
    EXPECT_NEAR(Offline().TimeOutOfPlay(), 1300, 0.1) << "a short pause costs nothing";
    Play(1);
    EXPECT_TRUE(IsOffered());

    Paused(500);
    EXPECT_NEAR(Offline().TimeOutOfPlay(), 1800, 0.1);
    Play(1);
    EXPECT_TRUE(IsOffered()) << "the pause closed the window, and the resume offers it again";
    // The window closed by the pause paid nothing.
    EXPECT_EQ(Wallet().GetCurrency(Currency("test_cash")), 0);
}

// A banked time that no absence gives, from a damaged file, is dropped: the next absence is offered as it is.
TEST_F(OutOfPlayManagerTest, ABankedTimeThatNoClockCanShowReadsAsNothing) {
    for (const char* banked : {"1e300", "-5000"}) {
        // The file is replaced between the quit and the restart, so that the next start is what
        // reads it and the game that is ending cannot write over it.
        _game->GetEngine().Quit();
        ReplaceFile(_host.DataFolder() / "Saves" / "OutOfPlayManager.json",
                    std::string(R"({"TimeOutOfPlay":)") + banked + "}");
        Restart();
        StartLocation();
        EXPECT_EQ(Offline().TimeOutOfPlay(), 0) << banked;
    }
    Away(900);
    StaffAll();
    Service<ISceneManager>().OnFinishLoad();
    Offline().TryShowPopup();
    Play(2);
    EXPECT_TRUE(IsOffered());
    EXPECT_NEAR(Offline().TimeOutOfPlay(), 900, 0.1);
}

}  // namespace
}  // namespace cr
