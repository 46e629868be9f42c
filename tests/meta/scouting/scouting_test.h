/*
 * Gives the scouting tests a small, fixed set of missions, one hero and one van, so that the
 * payouts they expect can be worked out by hand. The constructor hands the content to GameTest,
 * and SetUp then puts the hero and the van into the inventory through the running services. Tests
 * reach the game through the static helpers, which ask for the service at each call and so hold no
 * pointer to a manager across a restart. SendAndFinish takes a mission up to the point where its
 * reward waits; collecting it is left to the test.
 */
#pragma once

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
#include "meta/scouting/scouting_missions_manager.h"
#include "support/game_test.h"

namespace cr {

// Scouting on missions of its own: at stage 0 an easy job that one hero wins for sure and one that nobody wins, at
// stage 1 one more easy job, and, on no list, a job that one hero of its kind wins three times in four. A lost job pays
// half its cash; a van adds 30 cash to every won job.
class ScoutingMissionsManagerTest : public GameTest {
protected:
    // The numbers here are what the tests' sums rest on. Losing "test_wall" pays 100 * 0.5 = 50
    // cash. Winning "test_easy" above a chance of 1 pays 100 * (1 + 0.2) + 30 = 150, the 30 coming
    // from the van, and "test_later" pays 50 * 1.2 + 30 = 90. The van has its extension at the
    // first grade only. Two jobs may run at first and three at the limit, so one more parking
    // place reaches it. Changing a value means changing the expectations too.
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
              "test_close": { "$type": "ScoutingMissionConfig", "Id": "Close", "Title": "Missions/TailTheCourier",
                "MissionType": "smarts", "Difficulty": "mission_easy", "Stage": 0, "TimeToComplete": 60, "Power": 2,
                "Rewards": [ { "$type": "CurrencyAmount", "Type": "cash", "Value": 50 } ] },
              "scouting_missions": { "$type": "ScoutingMissionsListConfig", "List": ["test_easy", "test_wall", "test_later"] },
              "scouting_settings": { "$type": "ScoutingMissionsManagerSettings", "ActivationCondition": { "$type": "All" },
                "ExpandQueueOffer": "offer_parking_place",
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
    // Takes the asset name, such as "test_easy". The manager's GetMissionData and the Offered list
    // use the mission's Id, "Easy", so the two kinds of name can't be swapped.
    static const ScoutingMissionConfig& Mission(std::string_view name) {
        return GameContent().Get<ScoutingMissionConfig>(name);
    }
    // Adds one item by its asset name and returns the inventory's own object, not a copy. T must
    // fit the config: the cast gives a null pointer for an item of another type.
    template <class T>
    static std::shared_ptr<T> Add(std::string_view config) {
        Require(Inventory().TryAdd(&GameContent().Get<InventoryItemConfig>(config), 1, "Test"), "Not added");
        // Relies on the inventory putting a new item at the end of its list.
        return std::dynamic_pointer_cast<T>(Inventory().All().back());
    }
    // The whole balance, so tests that check a payout compare it before and after.
    static double Cash() { return Service<IWalletManager>().GetCurrency(&GameContent().Get<CurrencyConfig>("cash")); }
    // Keeps the manager's order, which tests using ElementsAre check along with the Ids.
    static std::vector<std::string> Offered() {
        std::vector<std::string> ids;
        for (const ScoutingMissionConfig* mission : Scouting().GetActiveMissions()) {
            ids.push_back(mission->Id);
        }
        return ids;
    }
    // A squad of one hero in the van, sent on the mission and brought back at once.
    void SendAndFinish(const ScoutingMissionConfig& mission) {
        // The van goes first: a hero chosen while no car is selected is ignored, and the squad
        // would stay empty.
        Scouting().SelectTransport(_van.get());
        Scouting().SelectHero(_hero.get());
        Scouting().StartMissionProgress(mission, Scouting().SelectedSquadData());
        // Clears only the selection. The job already has its squad, so it can still be completed
        // on the next line, and the next call starts from an empty squad.
        Scouting().ClearSelectedSquad();
        // Ends the job without playing through its 60 seconds. The reward isn't paid here but
        // waits for TryTakeReward.
        Scouting().CompleteMissionProgress(mission);
    }

    void SetUp() override {
        // The base set-up comes first, because Add needs the inventory service and the loaded
        // content.
        GameTest::SetUp();
        _hero = Add<HeroItem>("hero_newsboy");
        _van = Add<TransportItem>("test_van");
        Play(1);
    }

    // Shared with the inventory. The scouting calls take plain pointers from these, so they must
    // stay set for the whole test.
    std::shared_ptr<HeroItem> _hero;
    std::shared_ptr<TransportItem> _van;
};

}  // namespace cr
