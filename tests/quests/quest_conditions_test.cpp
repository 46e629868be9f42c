/*
 * Checks that condition rules turn valid and invalid as the quests or the window they name change
 * state. Each test builds its rules by hand and injects them, then drives the game through earned
 * cash, claims or the window manager and reads IsValid between the steps. Two of the tests also
 * count the change callbacks, so a rule that flips without telling its listeners fails too.
 */
#include "quests/conditions/quest_conditions.h"

#include "engine/scene/scene_object.h"
#include "quests/conditions/window_conditions.h"
#include "quests/quests_fixture.h"
#include "ui/windows/settings/settings_window.h"

namespace cr {
namespace {

template <class T>
std::shared_ptr<T> InjectedRule(std::shared_ptr<T> rule) {
    Inject(rule);
    return rule;
}

TEST_F(QuestsTest, QuestRulesFollowTheRunTheGoalAndTheClaimOfTheirQuest) {
    auto active = std::make_shared<QuestActiveCondition>();
    active->QuestConfig = "T_Earn_2";
    auto met = std::make_shared<QuestConditionsMetCondition>();
    met->QuestConfig = "T_Earn_1";
    auto claimed = std::make_shared<QuestCompleteCondition>();
    claimed->QuestConfig = "T_Earn_1";
    auto unknown = std::make_shared<QuestCompleteCondition>();
    unknown->QuestConfig = "T_Nowhere";
    for (const auto& rule : std::initializer_list<std::shared_ptr<ICondition>>{active, met, claimed, unknown}) {
        Inject(std::dynamic_pointer_cast<Object>(rule));
    }
    int calls = 0;
    CompositeDisposable group;
    // The unknown rule gets no callback, so calls counts the changes of the other three alone.
    for (const ICondition* rule : {static_cast<ICondition*>(active.get()), static_cast<ICondition*>(met.get()),
                                   static_cast<ICondition*>(claimed.get())}) {
        rule->AddChangeValidCallback([&] { ++calls; }, group);
    }
    EXPECT_FALSE(active->IsValid()) << "it waits for the first to be claimed";
    EXPECT_FALSE(met->IsValid());

    // The 150 passes the 100 that T_Earn_1 asks for but not the 200 of T_Earn_3, and nothing is
    // claimed yet, so one rule flips and one call arrives.
    Earn(150);
    EXPECT_TRUE(met->IsValid());
    EXPECT_FALSE(claimed->IsValid());
    EXPECT_EQ(calls, 1);
    Running("T_Earn_1")->ClaimReward();
    EXPECT_TRUE(claimed->IsValid());
    EXPECT_TRUE(active->IsValid()) << "the claim started the second";
    EXPECT_FALSE(unknown->IsValid());
    EXPECT_GE(calls, 3);
}

TEST_F(QuestsTest, TheRewardRuleCountsReachedQuestsWhosePrerequisitesAreClaimed) {
    const auto* main = &GameContent().Get<QuestsCollection>("test_main");
    auto rewards = InjectedRule(std::make_shared<HaveQuestsRewardsCondition>());
    rewards->questsCollections = {main};
    auto none = InjectedRule(std::make_shared<HaveQuestsRewardsCondition>());
    EXPECT_FALSE(rewards->IsValid());

    Earn(150);
    EXPECT_TRUE(rewards->IsValid());
    Running("T_Earn_1")->ClaimReward();
    EXPECT_FALSE(rewards->IsValid()) << "the second is reached, but only now started";
    // By now T_Earn_3 stands at 160 of 200, the reward of 10 included, and T_Earn_2 at 0 of 50;
    // these 60 take both past their amounts.
    Earn(60);
    EXPECT_TRUE(rewards->IsValid());
    EXPECT_FALSE(none->IsValid()) << "no collection";
}

TEST_F(QuestsTest, TheWindowRuleHoldsFromTheOpeningUntilTheCloseBegins) {
    auto open = std::make_shared<IsWindowsOpenCondition>();
    open->Window = GameContent().Template("ui/windows/settings").GetComponent<SettingsWindow>();
    Inject(open);
    int calls = 0;
    CompositeDisposable group;
    open->AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_FALSE(open->IsValid());
    Service<IWindowManager>().Open<SettingsWindow>();
    PlaySeconds(1);
    EXPECT_TRUE(open->IsValid());
    EXPECT_EQ(calls, 1);
    Service<IWindowManager>().Close<SettingsWindow>();
    // Read before any time plays, so it shows the rule dropping as the close begins; the second
    // played after it shows that the end of the close adds no third call.
    EXPECT_FALSE(open->IsValid());
    PlaySeconds(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace cr
