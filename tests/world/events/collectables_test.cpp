/*
 * Runs the collectables event from its launch to the claimed reward on small JSON streets, each
 * with a launcher, an execute ability and three spots built from one template. Load brings up the
 * windows, the UI and the quests and then the scene, where the launcher starts the event without
 * further help. Collect carries out a pick-up, and its progress is read from the event's
 * persistent data, the markers on the spots and the active quest. Restart followed by Load shows
 * what is taken up again from the save.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/producer_content.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "quests/model/quest.h"
#include "quests/registry/i_general_quests_manager.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "world/events/collectables/collectable_spot_abilities.h"
#include "world/events/collectables/collectables_execute_ability.h"
#include "world/events/conditions/interactive_event_conditions.h"
#include "world/events/launch/event_markers.h"
#include "world/events/launch/interactive_events_launch_ability.h"

namespace cr {
namespace {

// One event, collectables, on a street of three spots while the event asks for five.
constexpr const char* CollectableEventConfigs = R"({ "$assets": {
    "coin": { "$type": "CollectableConfig", "Id": "Coin", "Prefab": "@test/coin", "Icon": "cash", "IsTutorial": true },
    "ring": { "$type": "CollectableConfig", "Id": "Ring", "Prefab": "@test/coin", "Icon": "gem" },
    "find": { "$type": "CollectablesInteractiveEventConfig", "Id": "Find", "Collectables": ["coin", "ring"],
              "CollectablesCount": 5, "CollectTime": 1 },
    "list": { "$type": "InteractiveEventListConfig", "Events": ["find"] },
    "settings": { "$type": "InteractiveEventsSettingsConfig", "FirstEventConfig": "find", "Delay": 5 } } })";

// The process and model children carry activators for the same marker, so both follow one switch.
// The id is null here and has to come from each use of the template.
constexpr const char* SpotTemplate = R"({ "params": { "id": null }, "GameUnit": {}, "children": [
    { "name": "identity", "IdentificateAbility": { "Identifier": "$id" } },
    { "name": "configure", "CollectableConfigureAbility": {} },
    { "name": "process", "CollectableProcessAbility": {},
      "ActivatorComponent": { "use": "events/while_marked", "marker": "CollectableActivated" } },
    { "name": "model", "CollectableWorldViewAbility": { "Duration": 0.1 },
      "ActivatorComponent": { "use": "events/while_marked", "marker": "CollectableActivated" } } ] })";

// The prefix keeps the identifiers of two streets apart: "Street" gives Street_A, Street_B and
// Street_C, "Harbour" gives Harbour_A and so on. The last letters must stay different within a
// street, because Spot tells the spots apart by them. Only spot b carries the tutorial marker.
std::string Street(const std::string& prefix) {
    return R"({ "children": [ { "name": "events", "GameUnit": {}, "children": [
        { "name": "launcher", "InteractiveEventsLaunchAbility": {} },
        { "name": "collectables", "CollectablesInteractiveEventsExecuteAbility": {
            "Collectables": ["spots/a:GameUnit", "spots/b:GameUnit", "spots/c:GameUnit"] } },
        { "name": "spots", "children": [
            { "use": "test/spot", "name": "a", "id": ")" +
           prefix + R"(_A" },
            { "use": "test/spot", "name": "b", "id": ")" +
           prefix + R"(_B",
              "children": [ { "name": "tutorial", "TutorialMarker": {} } ] },
            { "use": "test/spot", "name": "c", "id": ")" +
           prefix + R"(_C" } ] } ] } ] })";
}

class CollectablesTest : public GameTest {
protected:
    CollectablesTest()
        : GameTest({{"configs/events/events.jsonc", CollectableEventConfigs},
                    {"templates/test/spot.jsonc", SpotTemplate},
                    {"templates/test/coin.jsonc", R"({ "name": "coin" })"},
                    {"scenes/test_street.jsonc", Street("Street")},
                    {"scenes/test_harbour.jsonc", Street("Harbour")},
                    {"configs/test_producers.jsonc", Producers()},
                    {"templates/test/bar.jsonc", ProducerTemplate("test_bar")},
                    {"templates/test/big_bar.jsonc", ProducerTemplate("test_big_bar")},
                    // The street with a bar that makes 10 cash a cycle and a bigger one that makes 30, each standing
                    // once its record says it is built.
                    {"scenes/test_bars.jsonc", R"({ "children": [ { "use": "test/bar" }, { "use": "test/big_bar" },
                        { "use": "scenes/test_street" } ] })"}}) {}

    // The amounts 10 and 30 are chosen together with the reward test, which expects the reward to
    // grow by their ratio, so changing one means changing the factor there.
    static std::string Producers() {
        return R"({ "$assets": {
            "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
            "test_cycle": { "$type": "ParameterTypeConfig", "Id": "TestCycle" },
            )" +
               ProducerConfig("test_bar", "TestBar", "cash", 10) + ",\n" +
               ProducerConfig("test_big_bar", "TestBigBar", "cash", 30) + " } }";
    }
    // Makes a business count as built by writing its upgrade record at level 1, without playing
    // through any construction. Build("TestBar") writes Location/Businesses/TestBar/Upgrade. Call
    // it before Load, so that the record is there when the bar's scene comes up; saving the key
    // lets the record outlast a Restart.
    static void Build(const std::string& id) {
        auto upgrade = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        upgrade->Level = 1;
        const std::string key = "Location/Businesses/" + id + "/Upgrade";
        Service<IProgressManager>().Set(key, upgrade);
        Service<IProgressManager>().Save(key);
    }

    // The services go before the scene because the event makes its quest as soon as it is
    // launched, and that happens within the two frames played here. It has to be called again
    // after every Restart.
    void Load(const std::string& scene = "test_street") {
        Service<IWindowManager>().Initialize();
        Service<IUIManager>().OnActivate();
        Service<IGeneralQuestsManager>().Activate(0, false);
        Scenes().LoadNow(scene);
        Play(2);
    }
    CollectablesInteractiveEventsExecuteAbility& Event() {
        return *Scenes().FindComponent<CollectablesInteractiveEventsExecuteAbility>();
    }
    const CollectablesInteractiveEventsExecuteAbility::PersistentData& Data() { return Event().Data(); }
    // By the last letter of its identifier.
    GameUnit& Spot(const std::string& name) {
        // The name is raised to upper case before the comparison, so "a" finds Street_A on one
        // street and Harbour_A on the other. A name that fits no spot throws, so callers can use
        // the reference without a check.
        for (IdentificateAbility* identity : Scenes().FindComponents<IdentificateAbility>()) {
            if (identity->Identifier.Value.back() == std::toupper(name.front())) {
                return identity->Unit();
            }
        }
        throw Error("no spot " + name);
    }
    // CollectTime is 1 second in the config, so 1.1 seconds see the pick-up through and the spot
    // is collected on return.
    void Collect(const std::string& name) {
        Spot(name).GetAbility<CollectableProcessAbility>()->StartCollect();
        PlaySeconds(1.1);
    }
    std::vector<std::shared_ptr<Quest<>>> Quests() {
        return Service<IGeneralQuestsManager>().GetActiveQuests("InteractiveEventsQuests");
    }
    bool IsRunning() { return Scenes().FindComponent<InteractiveEventsLaunchAbility>()->Data().IsActive; }
};

TEST_F(CollectablesTest, TheFirstEventUsesTheTutorialSpotAndEveryStreetSpotWhenItAsksForMore) {
    Load();
    EXPECT_EQ(Data().Id, "Coin");
    ASSERT_EQ(Data().Activated.size(), 3u);
    // Spot b is second in the event's list, yet it comes first here because it has the tutorial
    // marker.
    EXPECT_EQ(Data().Activated.front(), "Street_B");
    ASSERT_EQ(Quests().size(), 1u);
    // The event asks for 5 but the street has 3 spots, so the quest's target is lowered to 3;
    // otherwise it could not be completed.
    EXPECT_EQ(Quests().front()->Target(), "3");
    EXPECT_EQ(Quests().front()->Current(), "0");

    // A spot whose collectable is being picked up cannot be started again.
    auto* process = Spot("a").GetAbility<CollectableProcessAbility>();
    process->StartCollect();
    PlaySeconds(0.5);
    EXPECT_TRUE(Spot("a").HasAbility<CollectableInProgressMarker>());
    // This second start comes half a second into the pick-up. The spot is collected 0.6 seconds
    // later, 1.1 after the first start; had the second one begun the pick-up anew, only 0.6 of the
    // 1 second would have passed.
    process->StartCollect();
    PlaySeconds(0.6);
    EXPECT_TRUE(Spot("a").HasAbility<CollectableCollectedMarker>());
    EXPECT_EQ(Data().Collected, (std::vector<std::string>{"Street_A"}));
    EXPECT_EQ(Quests().front()->Current(), "1");
}

// The rule on an event holds while it runs, and hears its end; one prepared before any launcher knows of none.
TEST_F(CollectablesTest, TheEventRuleHoldsWhileTheEventRuns) {
    auto early = std::make_shared<InteractiveEventActiveCondition>();
    early->InteractiveEventConfig = &GameContent().Get<InteractiveEventConfig>("find");
    Inject(early);
    Load();
    auto running = std::make_shared<InteractiveEventActiveCondition>();
    running->InteractiveEventConfig = early->InteractiveEventConfig;
    Inject(running);
    int calls = 0;
    CompositeDisposable group;
    // The group owns the subscription, so it is declared in the test's own scope and lasts beyond
    // the claim that ends the event.
    running->AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_TRUE(running->IsValid());
    EXPECT_FALSE(early->IsValid());

    Collect("a");
    Collect("b");
    Collect("c");
    Quests().front()->ClaimReward();
    EXPECT_FALSE(running->IsValid());
    // Only a lower bound: the rule must report the end of the event, but may report more than
    // once.
    EXPECT_GE(calls, 1);
}

TEST_F(CollectablesTest, APickUpCutShortByARestartStartsOverAndTheClaimEndsTheEvent) {
    Load();
    Collect("a");
    Spot("b").GetAbility<CollectableProcessAbility>()->StartCollect();
    PlaySeconds(0.5);
    // Spot b is halfway through its second here. Only finished pick-ups are in the saved list, so
    // after the restart a is still collected while b is merely activated and needs its full time
    // again.
    Restart();
    Load();
    EXPECT_EQ(Data().Collected, (std::vector<std::string>{"Street_A"}));
    EXPECT_TRUE(Spot("b").HasAbility<CollectableActivatedMarker>());
    ASSERT_EQ(Quests().size(), 1u);
    EXPECT_EQ(Quests().front()->Current(), "1");

    Collect("b");
    Collect("c");
    // Quests returns a new vector on each call and the claim empties the active list, so the quest
    // is held by its own shared pointer.
    const std::shared_ptr<Quest<>> quest = Quests().front();
    ASSERT_TRUE(quest->IsConditionsMet());
    // Collecting everything only meets the quest's conditions; the event runs on until the reward
    // is claimed.
    EXPECT_TRUE(IsRunning());
    quest->ClaimReward();
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(Quests().empty());
    EXPECT_TRUE(Data().Activated.empty());
    EXPECT_TRUE(Data().Collected.empty());
    // The claim clears both lists but leaves this flag set, so the data still tells that the
    // tutorial has been made.
    EXPECT_TRUE(Data().TutorialCreated);
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_FALSE(Spot(name).HasAbility<CollectableCollectedMarker>()) << name;
    }
}

// The quest pays one investor's reward, worked out when the quest is made: continued after the bigger bar was built,
// the event pays what the street earns by then.
TEST_F(CollectablesTest, TheQuestPaysAnInvestorsRewardOfTheMomentItIsMade) {
    // A quest with no reward or with several yields -1, so a wrong number of rewards shows up as a
    // wrong value.
    const auto questReward = [this] {
        const auto rewards = Quests().front()->Rewards();
        return rewards.size() == 1 ? rewards.front()->GetValue() : -1;
    };
    Build("TestBar");
    Load("test_bars");
    ASSERT_EQ(Quests().size(), 1u);
    const std::shared_ptr<CurrencyAmount> small = Service<IInvestorManager>().GetReward();
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(questReward(), small->Value);

    // The record is written before the restart, so the second Load finds both bars built and the
    // quest is made again with the larger income in place.
    Build("TestBigBar");
    Restart();
    Load("test_bars");
    ASSERT_EQ(Quests().size(), 1u);
    const std::shared_ptr<CurrencyAmount> big = Service<IInvestorManager>().GetReward();
    // The factor is 30 / 10. A sum over both bars would give (10 + 30) / 10 = 4, so the smaller
    // bar adds nothing to this reward.
    EXPECT_DOUBLE_EQ(big->Value, small->Value * 3);
    EXPECT_EQ(questReward(), big->Value);
}

// The event of the old street cannot be finished on the harbour: it starts anew there, with a quest of its own.
TEST_F(CollectablesTest, AnEventRunningAtAChangeOfLocationStartsAnewOnTheSpotsOfTheNewOne) {
    Load();
    Collect("a");
    // The save now holds a running event with Street_A collected, but the harbour has none of the
    // street's identifiers.
    Restart();
    Load("test_harbour");
    EXPECT_EQ(Data().Activated.size(), 3u);
    EXPECT_TRUE(Data().Collected.empty());
    // rfind with position 0 can match only at the start of the string, so this is a test for the
    // prefix.
    EXPECT_EQ(Data().Activated.front().rfind("Harbour_", 0), 0u);
    ASSERT_EQ(Quests().size(), 1u);
    EXPECT_EQ(Quests().front()->Current(), "0");
    for (const char* name : {"a", "b", "c"}) {
        Collect(name);
    }
    Quests().front()->ClaimReward();
    EXPECT_FALSE(IsRunning());
}

}  // namespace
}  // namespace cr
