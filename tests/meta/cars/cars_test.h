/*
 * Gives the car tests a game with a small set of grades and cars of its own, and short ways to
 * reach what they need. The constructor hands the content to GameTest, and the helpers then look
 * up configs and services in the running game. Car puts a new car into the real inventory, so
 * whatever it returns is also owned by the player until a test removes or merges it.
 */
#pragma once

#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "meta/cars/i_transport_merge_manager.h"
#include "meta/cars/i_transport_upgrade_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "support/game_test.h"

namespace cr {

// Cars on rules of their own: three grades in place of the game's, a van whose levels cost 10 cash each and are
// capped at 3, 5 and 7 by grade, and a cab.
class CarsTest : public GameTest {
protected:
    // The fourth grade is defined but left out of the order, so grades run from 0 to 2.
    // MaxLevelByGrade counts levels from 0: a cap of 3 allows 0, 1 and 2. With a delta of 0 the
    // price stays at 10 for every level.
    CarsTest()
        : GameTest({{"configs/cars/grades.jsonc", R"({ "$assets": {
                        "car_grade_stock": { "$type": "GradeTypeConfig", "Name": "CarGrades/Stock" },
                        "car_grade_tuned": { "$type": "GradeTypeConfig", "Name": "CarGrades/Tuned" },
                        "car_grade_armoured": { "$type": "GradeTypeConfig", "Name": "CarGrades/Armoured" },
                        "car_grade_bulletproof": { "$type": "GradeTypeConfig", "Name": "CarGrades/Bulletproof" },
                        "car_grades": { "$type": "TransportOrderGradesTypeConfig",
                          "GradeTypeConfigs": ["car_grade_stock", "car_grade_tuned", "car_grade_armoured"] } } })"},
                    {"configs/test_cars.jsonc", R"({ "$assets": {
                        "test_van": { "$type": "TransportItemConfig", "Number": 1, "Capacity": 3,
                          "MaxLevelByGrade": [3, 5, 7], "UpgradeCurrency": "cash",
                          "UpgradeCost": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 0 },
                          "EffectsByGrade": [ { "Extensions": [] }, { "Extensions": [] }, { "Extensions": [] } ],
                          "Parts": [ { "$type": "Name", "Value": "Cars/LaundryVan" }, { "$type": "MainIcon", "Value": "car" } ] },
                        "test_cab": { "$type": "TransportItemConfig", "Number": 2, "Capacity": 2,
                          "MaxLevelByGrade": [3, 5, 7], "UpgradeCurrency": "cash",
                          "UpgradeCost": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 0 },
                          "EffectsByGrade": [ { "Extensions": [] }, { "Extensions": [] }, { "Extensions": [] } ],
                          "Parts": [ { "$type": "Name", "Value": "Cars/AlleyCat" }, { "$type": "MainIcon", "Value": "car" } ] } } })"}}) {
    }

    // Points into the loaded content, so configs can be compared by address.
    static const TransportItemConfig* Config(std::string_view name) {
        return &GameContent().Get<TransportItemConfig>(name);
    }
    // A new car of the config, at the grade and level given.
    static std::shared_ptr<TransportItem> Car(std::string_view config, int level = 0, int grade = 0) {
        IInventoryManager& inventory = Inventory();
        Require(inventory.TryAdd(Config(config), 1, "Test"), "The car was not added");
        // TryAdd does not hand back the item, so it is taken from the end of the inventory, where
        // a new one is placed.
        std::shared_ptr<TransportItem> car = std::dynamic_pointer_cast<TransportItem>(inventory.All().back());
        // Set directly on the car, without the managers: nothing is paid and no cap is applied,
        // which lets a test build a car outside its limits.
        car->SetLevel(level);
        car->SetGrade(grade);
        return car;
    }
    // The services are looked up at every call and not kept, so the helpers still give the right
    // ones after a Restart.
    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
    static ITransportMergeManager& Merger() { return Service<ITransportMergeManager>(); }
    static ITransportUpgradeManager& Upgrades() { return Service<ITransportUpgradeManager>(); }
    static const CurrencyConfig* Cash() { return &GameContent().Get<CurrencyConfig>("cash"); }
    static void GiveCash(double amount) { Service<IWalletManager>().IncreaseCurrency(Cash(), amount, false, false); }
    static std::vector<std::shared_ptr<TransportItem>> Owned() {
        // A list of its own, holding the cars by shared pointer, so it stays as it was when the
        // inventory changes afterwards.
        std::vector<std::shared_ptr<TransportItem>> cars;
        for (const auto& car : Inventory().GetAll<TransportItem>()) {
            cars.push_back(car);
        }
        return cars;
    }
};

}  // namespace cr
