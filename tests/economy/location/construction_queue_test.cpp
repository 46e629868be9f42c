/*
 * Plays constructions and rewards against a location's construction queue and checks its capacity,
 * its fullness and the reports that rewards leave. Businesses enter the queue by starting an
 * upgrade that takes time and leave it when that time is up. Rewards reach it through Accept, even
 * before a location exists, and the capacity they add is read back after a restart or on a second
 * location. The queue is ready one frame after its location is made, so most tests let that frame
 * pass first.
 */
#include "app/configs/config_parts.h"
#include "app/lifecycle/i_object_creator.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/construction/location_construction_queue_ability.h"
#include "economy/location/construction/location_construction_reward.h"
#include "economy/location/location_unit.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "meta/rewards/reward_reports.h"
#include "meta/rewards/settings_take_reward.h"
#include "support/game_test.h"

namespace cr {
namespace {

// Two businesses of one level that takes a minute to build, and a location that carries the queue.
const char* const Configs = R"({ "$assets": {
    "test_bar": { "$type": "BusinessConfig", "Id": "TestBar", "OnlineConfigId": "TestBar", "Name": "Bar",
        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 60 }, {} ] } ] },
    "test_club": { "$type": "BusinessConfig", "Id": "TestClub", "OnlineConfigId": "TestClub", "Name": "Club",
        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 60 }, {} ] } ] } } })";

// The id is spliced between two raw strings that carry the JSON quotes, so test_bar yields
// "BusinessConfig": "test_bar". Nothing is escaped, so the id must be plain text. The names in the
// "abilities" lists have to match the sibling children, "construction" and "upgrade".
std::string BusinessTemplate(const std::string& config) {
    return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "construction", "BusinessConstructionAbility": {} },
        { "name": "states", "BusinessHiddenState": {}, "BusinessConstructionState": { "abilities": [ "construction" ] },
          "BusinessActiveState": { "abilities": [ "upgrade" ] }, "BusinessStateMachine": {} } ] })";
}

class ConstructionQueueTest : public GameTest {
protected:
    ConstructionQueueTest()
        : GameTest(
              {{"configs/test_queue.jsonc", Configs},
               {"templates/test/bar.jsonc", BusinessTemplate("test_bar")},
               {"templates/test/club.jsonc", BusinessTemplate("test_club")},
               {"templates/test/location.jsonc",
                R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [ { "name": "queue", "LocationConstructionQueueAbility": {} } ] })"}}) {
    }

    // Takes the short name, so "bar" stands for the template test/bar registered in the
    // constructor.
    static SceneObject& Make(std::string_view name) {
        return Instantiate(GameContent().Template(std::string("test/") + std::string(name)));
    }
    // Its abilities are initialized in the frame after.
    static LocationConstructionQueueAbility& MakeLocation() {
        return *Make("location").GetComponent<LocationUnit>()->GetAbility<LocationConstructionQueueAbility>();
    }
    // Plays the frame in which the abilities initialize. A test that needs the moment before it
    // calls MakeLocation instead.
    LocationConstructionQueueAbility& StartLocation() {
        LocationConstructionQueueAbility& queue = MakeLocation();
        Play(1);
        return queue;
    }
    // A business that has begun to build.
    Business& Build(std::string_view name) {
        Business& business = *Make(name).GetComponent<Business>();
        PlaySeconds(0.2);
        // The call inside the check is what starts the minute of building, so it can't be dropped
        // as a mere assertion. A failure is reported with the name, and the business is still
        // returned.
        EXPECT_TRUE(business.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness()) << name;
        return business;
    }
    // Takes a double, so that a test can pass a fraction of a place.
    static std::shared_ptr<LocationConstructionReward> Reward(double places) {
        return Service<IObjectCreator>().CreateInjectedInstance<LocationConstructionReward>(places);
    }
    // The placement is the text that turns up in the reward report, such as "Shop".
    static void Grant(IReward& reward, std::string placement) {
        SettingsTakeReward settings;
        settings.Placement = std::move(placement);
        reward.Accept(settings);
    }
};

TEST_F(ConstructionQueueTest, OneConstructionFillsANewQueueUntilItEndsOrTheQueueIsSwitchedOff) {
    LocationConstructionQueueAbility& queue = StartLocation();
    EXPECT_EQ(queue.CurrentCapacity(), 1);
    EXPECT_FALSE(queue.IsFull());

    Business& bar = Build("bar");
    EXPECT_TRUE(queue.IsFull());
    EXPECT_THAT(queue.GetInConstructionBusinesses(), testing::ElementsAre(&bar));

    // The object's address identifies who holds the queue off, so the same object must be passed
    // to remove it.
    const Object battle;
    queue.AddDeactivator(&battle);
    // A switched-off queue doesn't report itself full, although the bar is still being built.
    EXPECT_FALSE(queue.IsFull());
    queue.RemoveDeactivator(&battle);

    // Just past the 60 seconds that the level takes.
    PlaySeconds(61);
    EXPECT_EQ(queue.GetInConstructionCount(), 0);
    EXPECT_FALSE(queue.IsFull());
}

TEST_F(ConstructionQueueTest, ARewardAddsWholePlacesThatOutliveTheLocation) {
    LocationConstructionQueueAbility& queue = StartLocation();
    Build("bar");
    // The fraction is dropped, not rounded: 1 place at first plus 2 makes 3, where rounding 2.7
    // would make 4.
    Grant(*Reward(2.7), "Offer queue");
    EXPECT_EQ(queue.CurrentCapacity(), 3);
    Build("club");
    EXPECT_EQ(queue.GetInConstructionCount(), 2);
    // Two constructions in three places leave one free.
    EXPECT_FALSE(queue.IsFull());
    EXPECT_THAT(RewardReports(_host.DataFolder()),
                testing::ElementsAre("LocationConstructionSlot Offer queue 2 1 LocationConstructionReward"));

    // Clearing the location's own record shows that the granted places are kept elsewhere: the
    // next location still has 1 + 2 = 3.
    Service<IProgressManager>().ClearCategory(ILocationManager::SaveKey());
    Restart();
    EXPECT_EQ(StartLocation().CurrentCapacity(), 3);
}

TEST_F(ConstructionQueueTest, RewardsGrantedWhileTheLocationLoadsWaitForTheFirstQueueOnly) {
    std::shared_ptr<LocationConstructionReward> early = Reward(1);
    Grant(*early, "Shop");
    early.reset();  // whoever granted it lets go at once
    // MakeLocation and not StartLocation, because the frame that initializes the queue must not
    // have run when the next reward is granted.
    LocationConstructionQueueAbility& first = MakeLocation();
    Grant(*Reward(2), "Offer");  // the queue is there but has not loaded its record
    // Neither reward is reported while it waits; the reports come once the queue has taken them.
    EXPECT_THAT(RewardReports(_host.DataFolder()), testing::IsEmpty());

    Play(1);
    // Both waiting rewards are applied in that frame: 1 + 1 + 2 = 4.
    EXPECT_EQ(first.CurrentCapacity(), 4);
    Destroy(&first.Unit().GetObject());
    Play(1);
    // Still 4 from the record. If the second queue took the same rewards again, it would be 7. The
    // two reports below, in the order of granting, likewise show that each counted once.
    EXPECT_EQ(StartLocation().CurrentCapacity(), 4);
    EXPECT_THAT(RewardReports(_host.DataFolder()),
                testing::ElementsAre("LocationConstructionSlot Shop 1 0 LocationConstructionReward",
                                     "LocationConstructionSlot Offer 2 0 LocationConstructionReward"));
}

TEST_F(ConstructionQueueTest, ConstructionRewardsNeverMergeAndAreAllAlike) {
    const auto reward = Reward(1);
    // Gives the clone a config part to carry over, which the last check counts.
    reward->Config.push_back(std::make_shared<parts::MainIcon>());
    const auto other = Reward(5);
    const CurrencyAmount cash(&GameContent().Get<CurrencyConfig>("cash"), 1);
    // Likeness goes by the kind of reward and not by its amount, so 1 and 5 places are alike,
    // while a currency or null is not.
    EXPECT_TRUE(reward->SameAs(other.get()));
    EXPECT_FALSE(reward->SameAs(&cash));
    EXPECT_FALSE(reward->SameAs(nullptr));
    EXPECT_FALSE(reward->Merge(other.get()));
    // The refused merge leaves the value at 1 and does not add up to 6.
    EXPECT_EQ(reward->Value, 1);

    const std::shared_ptr<IReward> clone = reward->Clone();
    EXPECT_EQ(clone->GetValue(), 1);
    EXPECT_EQ(clone->GetConfig().size(), 1u) << "the reward window shows the clone";
}

}  // namespace
}  // namespace cr
