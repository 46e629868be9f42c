/*
 * Opens the quests window and the weekly events window on prepared quests and checks their tabs,
 * progress bars, stages and chest. The helpers address parts by path and read visibility, text and
 * stage from the live objects, so a check sees the state that the last click or payment left.
 * Rewards are measured as the change in the gem balance around the clicks, and claims are clicked
 * twice to prove that they pay once. Between a click and its check no frame is played, so the
 * views have to update at once.
 */
#include "windows/quests/quests_window.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "quests/period_quests_fixture.h"
#include "ui/widgets/stateful_buttons.h"
#include "windows/quests/daily_quest_reward_view.h"
#include "windows/quests/events_window.h"

namespace cr {
namespace {

class QuestsWindowTest : public PeriodQuestsTest {
protected:
    Window& OpenQuests(int tab) {
        Service<IWindowManager>().Open<QuestsWindow>(QuestsWindow::Payload{tab});
        PlaySeconds(1);
        return *Service<IWindowManager>().TryGetWindow<QuestsWindow>();
    }
    // A missing path throws with its name, which tells more than a null pointer would. Where a
    // test expects an object to be absent, it calls Find on the window's object instead.
    static SceneObject& Below(Window& window, const std::string& path) {
        SceneObject* found = window.GetObject().Find(path);
        if (!found) {
            throw Error("The window has no " + path);
        }
        return *found;
    }
    // Asks for the whole hierarchy, so a part of a hidden page counts as hidden even if its own
    // flag is on.
    static bool Shows(Window& window, const std::string& path) { return Below(window, path).IsActiveInHierarchy(); }
    static std::string Text(Window& window, const std::string& path) {
        return Below(window, path).GetComponent<Label>()->Text();
    }
    static DailyQuestRewardViewState Stage(Window& window, const std::string& name) {
        return Below(window, name).GetComponent<DailyQuestRewardView>()->CurrentState;
    }
    static void Click(Window& window, const std::string& path) {
        Below(window, path).GetComponent<Button>()->Clicked.Invoke();
    }
};

TEST_F(QuestsWindowTest, TheTabAskedForShowsAndTheOthersWait) {
    Window& window = OpenQuests(1);
    EXPECT_TRUE(Shows(window, "dailyPage"));
    EXPECT_FALSE(Shows(window, "mainPage"));
    EXPECT_TRUE(Shows(window, "dailyTimer"));
    EXPECT_EQ(Below(window, "dailyTabButton").GetComponent<TabButton>()->CurrentState, TabButtonState::Pressed);
    EXPECT_EQ(Below(window, "mainTabButton").GetComponent<TabButton>()->CurrentState, TabButtonState::Active);
    EXPECT_FALSE(window.GetObject().Find("achievementsLaterPage")) << "the first location keeps the first records tab";

    Click(window, "achievementsTabButton");
    EXPECT_TRUE(Shows(window, "achievementsPage"));
    EXPECT_FALSE(Shows(window, "dailyTimer"));
    EXPECT_FALSE(Service<IAchievementsQuestManager>().NeedViewNewNotification()) << "looked at";
    // OpenQuests hands the window back as its base type; the cast holds because it was fetched
    // there as a QuestsWindow.
    static_cast<QuestsWindow&>(window).OpenDailyQuests();
    EXPECT_TRUE(Shows(window, "dailyPage"));
    static_cast<QuestsWindow&>(window).ChangeBlock(7);
    EXPECT_FALSE(Shows(window, "dailyPage")) << "no such tab shows none";
}

TEST_F(QuestsWindowTest, TheDailyBarShowsTheStagesAndATapClaimsAReachedOneOnce) {
    // Claimed before the window opens, so the bar starts at 10 of 30: stage_0 is reached and
    // lastStage is not.
    Running("PDaily", "P_Done")->ClaimReward();
    Window& window = OpenQuests(1);
    EXPECT_EQ(Text(window, "expBar/label"), "10/30");
    EXPECT_EQ(Stage(window, "stage_0"), DailyQuestRewardViewState::ReadyToClaim) << "a limit equal to the balance";
    EXPECT_EQ(Stage(window, "lastStage"), DailyQuestRewardViewState::Locked);
    EXPECT_TRUE(window.GetObject().Find("QuestView_P_After")) << "started by the claim";
    EXPECT_FALSE(window.GetObject().Find("QuestView_P_Done"));

    // Read after the quest's own claim, so that the stages alone can change it: two taps on
    // stage_0 and one on the locked last stage add one gem in all.
    const double gems = Balance("gems");
    Click(window, "stage_0");
    Click(window, "stage_0");
    Click(window, "lastStage");
    EXPECT_EQ(Balance("gems"), gems + 1);
    EXPECT_EQ(Stage(window, "stage_0"), DailyQuestRewardViewState::Claimed);
    EXPECT_EQ(Stage(window, "lastStage"), DailyQuestRewardViewState::Locked);
}

TEST_F(QuestsWindowTest, TheWeekShowsTheChosenDayAndItsChestPaysOnceAllIsReached) {
    Service<IWindowManager>().Open<EventsWindow>();
    PlaySeconds(1);
    Window& window = *Service<IWindowManager>().TryGetWindow<EventsWindow>();
    EXPECT_EQ(Text(window, "dayBar/label"), "50%") << "one of the day's two";
    EXPECT_FALSE(Shows(window, "chest/rays"));
    EXPECT_TRUE(window.GetObject().Find("QuestView_PWeek1_2"));

    // The payment completes the second of the day's two quests, and the open window follows from
    // 50% to 100%.
    Service<IWalletManager>().IncreaseCurrency(Currency("cash"), 50, false, true);
    EXPECT_EQ(Text(window, "dayBar/label"), "100%");
    EXPECT_TRUE(Shows(window, "chest/rays"));
    EXPECT_TRUE(Shows(window, "point_0/complete"));
    // Taken after the payment and just before the taps, so the 2 gems are the chest's alone. The
    // second tap adds nothing.
    const double gems = Balance("gems");
    Click(window, "chest");
    Click(window, "chest");
    EXPECT_EQ(Balance("gems"), gems + 2);
    EXPECT_FALSE(Shows(window, "chest/rays"));

    // The former day's row must be gone and not merely hidden, since Find returns inactive objects
    // too.
    Click(window, "day_2");
    EXPECT_EQ(Text(window, "dayBar/label"), "0%") << "a day that has not begun has no quests";
    EXPECT_FALSE(window.GetObject().Find("QuestView_PWeek1_2"));
}

}  // namespace
}  // namespace cr
