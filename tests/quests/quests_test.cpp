/*
 * Plays the first location's quests from the sheet to the last milestone and checks what each step
 * leaves behind. Earned cash moves the running main quests, a claim pays out and makes room for
 * the next, and it also counts toward the current milestone, which claims itself. The expected
 * numbers follow from the fixture's sheet and from the order of the claims. A restart has to carry
 * the counts on, while a new start has to reset them.
 */
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "quests/kinds/earn_currency_quest.h"
#include "quests/quests_fixture.h"
#include "ui/windows/i_window_manager.h"
#include "windows/location/level_complete_window.h"

namespace cr {
namespace {

TEST_F(QuestsTest, TheSheetMakesDefinitionsWithTheirKindsRewardsAndDefaultTitles) {
    const auto& main = *Service<IMainQuestsManager>().MainQuestsConfig()->QuestsCollection;
    // Five rows make four quests, as the one without an id only adds its gem to T_Earn_2.
    ASSERT_EQ(main.size(), 4u);
    const auto* second = dynamic_cast<const EarnCurrencyConfig*>(main.List[1].get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Category, "TestMain");
    EXPECT_EQ(second->Number, 2);
    EXPECT_EQ(second->TargetCurrency, Cash());
    EXPECT_EQ(second->TargetAmount, 50);
    EXPECT_EQ(second->LocalizationKey(), "Quests/EarnCurrency");
    ASSERT_EQ(second->DependencyToQuests.size(), 1u);
    EXPECT_EQ(second->DependencyToQuests[0], main.List[0].get());
    EXPECT_EQ(second->Rewards.size(), 2u) << "cash and gems, one per row of the quest";
    EXPECT_EQ(Service<IMasterQuestManager>().Category(), "TestMaster");
}

TEST_F(QuestsTest, AQuestReachedAtItsStartIsCountedBeforeItIsAnnouncedAsStarted) {
    auto& registry = Service<IGeneralQuestsManager>();
    // An amount of 0 is reached at once.
    auto config = std::make_shared<EarnCurrencyConfig>();
    // A category of its own keeps the main quests, which also count the cash earned below, out of
    // the two categorized listeners.
    config->Category = "Later";
    config->Id = "T_Later";
    config->TargetCurrency = Cash();
    EXPECT_FALSE(registry.IsQuestConditionMet(*config)) << "asked before it ever ran";
    // Taken before the quest exists and held by reference, so the size read later shows that the
    // registry fills this same list.
    const auto& later = registry.GetActiveQuests("Later");
    std::vector<std::string> events;
    Object listener;
    registry.CategorizedQuestProgressChangedAction("Later").AddListener(&listener,
                                                                        [&] { events.push_back("progress"); });
    // Records the finish count as it stands during the call, so "met 1" shows that the quest is
    // counted before the listeners hear of it.
    registry.CategorizedQuestConditionsMetAction("Later").AddListener(
        &listener, [&] { events.push_back("met " + std::to_string(registry.QuestFinishNumber())); });
    registry.QuestActivatedAction().AddListener(&listener, [&] { events.push_back("activated"); });

    auto quest = registry.CreateQuest(*config);
    EXPECT_FALSE(registry.IsQuestActive(*config));
    registry.StartQuest(quest);
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "met 1", "activated"}));
    EXPECT_EQ(later.size(), 1u) << "the list asked for earlier shows the quest";
    EXPECT_EQ(quest->GetLocalizedTitle(), "Earn 0 Cash") << "the amount and the currency's name";
    Earn(500);
    EXPECT_EQ(events.size(), 3u) << "a reached quest hears no more";
}

TEST_F(QuestsTest, MainQuestsStartInOrderUpToTheLimitAndTheClaimPaysAndStartsTheNext) {
    // The limit is 2: T_Earn_2 is passed over because of its dependency, T_Earn_3 takes the second
    // place, and T_Shop waits for a free one though it depends on nothing.
    EXPECT_EQ(RunningMain(), (std::vector<std::string>{"T_Earn_1", "T_Earn_3"}))
        << "the second waits for the first to be claimed";
    Earn(150);
    const auto first = Running("T_Earn_1");
    EXPECT_TRUE(first->IsConditionsMet());
    EXPECT_FALSE(Running("T_Earn_3")->IsConditionsMet());
    EXPECT_EQ(Service<IMainQuestsManager>().GetActiveQuestWithConditionMetCount(), 1);
    EXPECT_EQ(Running("T_Earn_3")->Current(), "150");

    const double cash = Balance(Cash());
    first->ClaimReward();
    // Claimed again through the held pointer, since Running would throw by now: the quest has left
    // the list.
    first->ClaimReward();
    EXPECT_EQ(Balance(Cash()), cash + 10) << "once";
    EXPECT_EQ(RunningMain(), (std::vector<std::string>{"T_Earn_3", "T_Earn_2"}));
    EXPECT_FALSE(Service<IMainQuestsManager>().IsAllQuestComplete());
}

TEST_F(QuestsTest, ABusinessQuestFollowsTheShopFromWhenItIsBuilt) {
    Running("T_Earn_3");
    Earn(300);
    // The first claim starts T_Earn_2 and the second frees a place for T_Shop. With T_Earn_2
    // claimed too, the shop quest is alone.
    Running("T_Earn_1")->ClaimReward();
    Running("T_Earn_3")->ClaimReward();
    Earn(50);
    Running("T_Earn_2")->ClaimReward();
    ASSERT_EQ(RunningMain(), (std::vector<std::string>{"T_Shop"}));
    const auto shop = Running("T_Shop");
    EXPECT_TRUE(shop->CanBrowse());
    EXPECT_EQ(shop->Current(), "0");

    // Built already, and turning up only now.
    auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
    // The saved level has to be in place before the business is built, under the Id from its
    // config. It is one short of the target of 2, so the single upgrade below completes the quest.
    record->Level = 1;
    Service<IProgressManager>().Set("Location/Businesses/TestShop/Upgrade", record);
    Business& business = Instantiate(*GameContent().Template("test/shop").GetComponent<Business>());
    Play(1);
    EXPECT_EQ(shop->Current(), "1");
    EXPECT_FALSE(shop->IsConditionsMet());
    business.GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessOneLevel();
    EXPECT_TRUE(shop->IsConditionsMet());
    shop->ClaimReward();
    EXPECT_TRUE(Service<IMainQuestsManager>().IsAllQuestComplete());
    EXPECT_TRUE(RunningMain().empty());
}

TEST_F(QuestsTest, RunningQuestsComeBackAfterARestartWithTheirCounts) {
    Earn(120);
    Running("T_Earn_1")->ClaimReward();
    // T_Earn_3 gets 120, the reward of 10 and these 30, which makes 160; T_Earn_2 starts with the
    // claim and gets only the 30.
    Earn(30);
    ASSERT_EQ(RunningMain(), (std::vector<std::string>{"T_Earn_3", "T_Earn_2"}));
    Restart();
    StartLocation(false);
    EXPECT_EQ(RunningMain(), (std::vector<std::string>{"T_Earn_3", "T_Earn_2"}));
    EXPECT_EQ(Running("T_Earn_3")->Current(), "160") << "the first one's reward is earned cash too";
    EXPECT_EQ(Running("T_Earn_2")->Current(), "30");
    EXPECT_EQ(Service<IGeneralQuestsManager>().QuestFinishNumber(), 2) << "the first and the first milestone";
    Earn(20);
    EXPECT_TRUE(Running("T_Earn_2")->IsConditionsMet());
}

TEST_F(QuestsTest, MilestonesAreClaimedAsTheyAreReachedAndTheLastEndsTheFirstLocation) {
    auto& master = Service<IMasterQuestManager>();
    EXPECT_EQ(master.QuestAmount(), 2);
    EXPECT_EQ(master.CurrentQuest()->Id(), "T_Master_1");
    const double gems = Balance(Gems());

    Earn(250);
    Running("T_Earn_1")->ClaimReward();
    EXPECT_EQ(master.CompleteAmount(), 1) << "claimed at once";
    EXPECT_EQ(Balance(Gems()), gems + 5);
    ASSERT_EQ(master.CurrentQuest()->Id(), "T_Master_2");
    // The claim that completed the first milestone does not count for the second, which needs two
    // more, so three main quests are claimed in all.
    EXPECT_EQ(master.CurrentQuest()->Current(), "0");
    EXPECT_EQ(master.LastComplete(), 1);

    Running("T_Earn_3")->ClaimReward();
    EXPECT_FALSE(master.IsNeedCallFinish());
    Earn(50);
    Running("T_Earn_2")->ClaimReward();
    EXPECT_EQ(master.CompleteAmount(), 2);
    EXPECT_EQ(master.CurrentQuest()->Id(), "T_Master_2") << "the last stays current";
    EXPECT_TRUE(master.IsNeedCallFinish());
    EXPECT_TRUE(Service<IWindowManager>().IsOpen(LevelCompleteWindow::StaticType()));

    Restart();
    StartLocation(false);
    Play(30);
    EXPECT_TRUE(Service<IWindowManager>().IsOpen(LevelCompleteWindow::StaticType())) << "again on the restart";
    // That is 13 gems in all, so the restart pays neither milestone twice though the window opens
    // again.
    EXPECT_EQ(Balance(Gems()), gems + 1 + 5 + 7) << "the second main quest pays a gem";
}

TEST_F(QuestsTest, EnteringTheLocationAnewStartsItsQuestsAndMilestonesOver) {
    Earn(250);
    Running("T_Earn_1")->ClaimReward();
    ASSERT_EQ(Service<IMasterQuestManager>().CompleteAmount(), 1);

    // As after the wrap from the last location back to the first.
    StartLocation(true);
    // The same game is still running, so the new start itself has to drop T_Earn_2 and the counts
    // already made.
    EXPECT_EQ(RunningMain(), (std::vector<std::string>{"T_Earn_1", "T_Earn_3"}));
    EXPECT_EQ(Running("T_Earn_1")->Current(), "0");
    auto& master = Service<IMasterQuestManager>();
    EXPECT_EQ(master.CompleteAmount(), 0);
    EXPECT_EQ(master.CurrentQuest()->Id(), "T_Master_1");
    EXPECT_EQ(master.ActiveQuests().size(), 2u) << "no quest twice";
    EXPECT_EQ(Service<IGeneralQuestsManager>().QuestFinishNumber(), 0);
}

}  // namespace
}  // namespace cr
