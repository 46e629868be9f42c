#include "meta/scouting/scouting_missions_manager.h"

#include "app/saves/i_progress_manager.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/extension_collection.h"
#include "meta/grades/extensions.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "support/game_test.h"

namespace cr {
namespace {

// Scouting on missions of its own: at stage 0 an easy job that one hero wins for sure and one that nobody wins, at
// stage 1 one more easy job. A lost job pays half its cash; a van adds 30 cash to every won job.
class ScoutingMissionsManagerTest : public GameTest {
protected:
    ScoutingMissionsManagerTest()
        : GameTest({{"configs/scouting/missions.jsonc", R"({ "$assets": {
              "test_easy": { "$type": "ScoutingMissionConfig", "Id": "Easy", "Title": "Missions/TailTheCourier",
                "MissionType": "smarts", "Difficulty": "mission_easy", "Stage": 0, "TimeToComplete": 60, "Power": 1,
                "Rewards": [ { "$type": "CurrencyAmount", "Type": "cash", "Value": 100 },
                             { "$type": "CurrencyAmount", "Type": "gems", "Value": 2 } ] },
              "test_wall": { "$type": "ScoutingMissionConfig", "Id": "Wall", "Title": "Missions/TailTheCourier",
                "MissionType": "muscle", "Difficulty": "mission_hard", "Stage": 0, "TimeToComplete": 60, "Power": 1000000,
                "Rewards": [ { "$type": "CurrencyAmount", "Type": "cash", "Value": 100 } ] },
              "test_later": { "$type": "ScoutingMissionConfig", "Id": "Later", "Title": "Missions/TailTheCourier",
                "MissionType": "smarts", "Difficulty": "mission_easy", "Stage": 1, "TimeToComplete": 60, "Power": 1,
                "Rewards": [ { "$type": "CurrencyAmount", "Type": "cash", "Value": 50 } ] },
              "scouting_missions": { "$type": "ScoutingMissionsListConfig", "List": ["test_easy", "test_wall", "test_later"] },
              "scouting_settings": { "$type": "ScoutingMissionsManagerSettings", "ActivationCondition": { "$type": "All" },
                "CannotStartMissionMessage": "Missions/AllSlotsTaken", "MainMissionsListConfig": "scouting_missions",
                "BaseInProgressMissionsLimit": 2, "MaxInProgressMissionsLimit": 3, "TypeMatchPowerModifier": 1.5,
                "LoseRewardModifier": 0.5, "DefaultExtraRewardModifier": 0.2, "ExpCurrency": "cash" },
              "test_van": { "$type": "TransportItemConfig", "Number": 1, "Capacity": 2, "MaxLevelByGrade": [3, 5, 7, 9],
                "UpgradeCurrency": "cash", "UpgradeCost": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 0 },
                "EffectsByGrade": [
                  { "Extensions": [ { "$type": "AdditionalRewardExtension",
                                      "Reward": { "$type": "CurrencyAmount", "Type": "cash", "Value": 30 } } ] },
                  { "Extensions": [] }, { "Extensions": [] }, { "Extensions": [] } ],
                "Parts": [ { "$type": "Name", "Value": "Cars/LaundryVan" }, { "$type": "MainIcon", "Value": "car" } ] } } })"}}) {
    }

    static IScoutingMissionsManager& Scouting() { return Service<IScoutingMissionsManager>(); }
    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
    static const ScoutingMissionConfig& Mission(std::string_view name) {
        return GameContent().Get<ScoutingMissionConfig>(name);
    }
    template <class T>
    static std::shared_ptr<T> Add(std::string_view config) {
        Require(Inventory().TryAdd(&GameContent().Get<InventoryItemConfig>(config), 1, "Test"), "Not added");
        return std::dynamic_pointer_cast<T>(Inventory().All().back());
    }
    static double Cash() { return Service<IWalletManager>().GetCurrency(&GameContent().Get<CurrencyConfig>("cash")); }
    static std::vector<std::string> Offered() {
        std::vector<std::string> ids;
        for (const ScoutingMissionConfig* mission : Scouting().GetActiveMissions()) {
            ids.push_back(mission->Id);
        }
        return ids;
    }
    // A squad of one hero in the van, sent on the mission and brought back at once.
    void SendAndFinish(const ScoutingMissionConfig& mission) {
        Scouting().SelectTransport(_van.get());
        Scouting().SelectHero(_hero.get());
        Scouting().StartMissionProgress(mission, Scouting().SelectedSquadData());
        Scouting().ClearSelectedSquad();
        Scouting().CompleteMissionProgress(mission);
    }

    void SetUp() override {
        GameTest::SetUp();
        _hero = Add<HeroItem>("hero_newsboy");
        _van = Add<TransportItem>("test_van");
        Play(1);
    }

    std::shared_ptr<HeroItem> _hero;
    std::shared_ptr<TransportItem> _van;
};

// A finished job waits to be collected whatever its chance was; the car's extra reward is paid from a copy, so the
// content's own reward keeps its amount however often it is paid.
TEST_F(ScoutingMissionsManagerTest, AFinishedJobHasARewardAndTheCarsExtraRewardNeverGrows) {
    EXPECT_THAT(Offered(), testing::ElementsAre("Easy", "Wall"));
    SendAndFinish(Mission("test_wall"));
    ASSERT_TRUE(Scouting().GetMissionData("Wall")->IsCompleted);
    EXPECT_FALSE(Scouting().GetMissionData("Wall")->IsOverReward);
    EXPECT_TRUE(Scouting().HasReward()) << "a job at a chance of 1 or less is collected too";

    const double before = Cash();
    Scouting().TryTakeReward(Mission("test_wall"), false);
    Play(1);
    EXPECT_DOUBLE_EQ(Cash() - before, 50) << "a lost job pays half its cash and nothing of the car";
    EXPECT_FALSE(Scouting().HasReward());
    EXPECT_THAT(Offered(), testing::ElementsAre("Easy", "Wall")) << "a lost job stays on offer";

    const auto* extra = _van->CurrentEffects()->TryGetExtension<AdditionalRewardExtension>();
    for (int claim = 0; claim < 2; ++claim) {
        const ScoutingMissionConfig& mission = Mission(claim == 0 ? "test_easy" : "test_later");
        SendAndFinish(mission);
        ASSERT_TRUE(Scouting().GetMissionData(mission.Id)->IsWin);
        const double start = Cash();
        Scouting().TryTakeReward(mission, false);
        Play(1);
        const double base = claim == 0 ? 100 : 50;
        // Over a chance of 1 a won job pays a fifth more, and the van's 30 joins the cash.
        EXPECT_DOUBLE_EQ(Cash() - start, base * 1.2 + 30);
        EXPECT_DOUBLE_EQ(extra->Reward->GetValue(), 30);
    }
    EXPECT_DOUBLE_EQ(Mission("test_easy").Rewards[0]->GetValue(), 100);
}

TEST_F(ScoutingMissionsManagerTest, AHeroWithoutACarToSitInChangesNothing) {
    int changes = 0;
    Object listener;
    Scouting().SelectedHeroesChangedAction.AddListener(&listener, [&] { ++changes; });
    Scouting().SelectHero(_hero.get());
    EXPECT_TRUE(Scouting().SelectedSquadData().Heroes.empty());
    EXPECT_EQ(changes, 0);

    Scouting().SelectTransport(_van.get());
    Scouting().SelectHero(_hero.get());
    EXPECT_THAT(Scouting().SelectedSquadData().Heroes, testing::ElementsAre(_hero->InstanceId));
    Scouting().SelectTransport(nullptr);
    EXPECT_TRUE(Scouting().SelectedSquadData().Heroes.empty()) << "without the car its seats go";
    EXPECT_EQ(changes, 2);
}

// Saves that name missions which have left the content lose them: from the offer, which opens its stage again once
// emptied, and from the running jobs.
TEST_F(ScoutingMissionsManagerTest, ARestartForgetsMissionsThatLeftTheContent) {
    SendAndFinish(Mission("test_easy"));
    Scouting().TryTakeReward(Mission("test_easy"), false);
    EXPECT_THAT(Offered(), testing::ElementsAre("Wall"));
    auto saved =
        Service<IProgressManager>().TryGet<ScoutingMissionsManager::PersistentData>(ScoutingMissionsManager::SaveKey);
    ASSERT_NE(saved, nullptr);
    saved->ActiveMissionsIds = {"Gone"};
    auto gone = std::make_shared<MissionProgressData>();
    gone->MissionId = "Gone";
    saved->MissionsInProgress.push_back(gone);
    Service<IProgressManager>().Save(ScoutingMissionsManager::SaveKey);

    Restart();
    Play(1);
    EXPECT_THAT(Offered(), testing::ElementsAre("Easy", "Wall"));
    EXPECT_TRUE(Scouting().GetMissionsInProgress().empty());
    EXPECT_FALSE(Scouting().HasReward());
    Play(1);
}

}  // namespace
}  // namespace cr
