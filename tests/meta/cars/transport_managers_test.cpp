/*
 * Checks buying levels, merging cars, the conditions built on both, and how cars survive saving
 * and loading. Tests build cars with the fixture's Car, act through the managers, and read the
 * result from the cars, the inventory or the wallet. Those about saves end the game and start it
 * anew, then find the cars again by InstanceId, since a pointer from before belongs to the former
 * game. Refused actions are checked for leaving things as they were, and not only for returning
 * false.
 */
#include "app/saves/i_progress_manager.h"
#include "engine/content/json.h"
#include "engine/host/files.h"
#include "meta/cars/cars_test.h"
#include "meta/cars/transport_conditions.h"
#include "meta/heroes/hero_item.h"

namespace cr {
namespace {

using Cars = ITransportMergeManager::Cars;

TEST_F(CarsTest, LevelsAreBoughtUpToTheCapOfTheGradeAndAreKeptAcrossARestart) {
    std::shared_ptr<TransportItem> van = Car("test_van");
    Service<IWalletManager>().SetCurrency(Cash(), 0, false);
    EXPECT_FALSE(Upgrades().UpgradeLevel(*van)) << "no cash";
    GiveCash(100);
    EXPECT_TRUE(Upgrades().UpgradeLevel(*van));
    EXPECT_TRUE(Upgrades().UpgradeLevel(*van));
    EXPECT_EQ(van->Level(), 2);
    EXPECT_TRUE(Upgrades().IsLevelMax(*van)) << "a cap of 3 allows levels 0 to 2";
    EXPECT_FALSE(Upgrades().UpgradeLevel(*van));
    // Two levels at 10 each were paid from 100. The third try was stopped by the cap and must cost
    // nothing.
    EXPECT_EQ(Service<IWalletManager>().GetCurrency(Cash()), 80);

    struct Case {
        int Grade;
        int MaxLevel;
        bool IsMaxGrade;
    };
    for (const Case& check : {Case{0, 2, false}, Case{1, 4, false}, Case{2, 6, true}}) {
        van->SetGrade(check.Grade);
        EXPECT_EQ(Upgrades().GetMaxLevel(*van), check.MaxLevel) << check.Grade;
        EXPECT_EQ(Upgrades().IsMaxGrade(*van), check.IsMaxGrade) << check.Grade;
    }
    // The loop left the van at the top grade. At grade 1 the cap is 5, so level 2 may rise to 3.
    van->SetGrade(1);
    EXPECT_TRUE(Upgrades().UpgradeLevel(*van)) << "a higher grade lifts the cap";
    // Copied before the restart, as the car is looked up by it in the new game.
    const std::string id = van->InstanceId;

    Restart();
    const auto saved = Inventory().GetItemByInstanceId<TransportItem>(id);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Level(), 3);
    EXPECT_EQ(saved->Grade(), 1);
}

TEST_F(CarsTest, ASavedCarOutsideItsGradesAndLevelsIsBroughtBackWithinThemAtLoad) {
    struct Case {
        int Level, Grade, KeptLevel, KeptGrade;
    };
    // The grade is brought into range first, and the level is then held to that grade's cap: 99
    // and 99 become grade 2 and level 6, while level 9 at grade 0 becomes 2. The last case is
    // within its limits and must stay untouched.
    const std::vector<Case> cases = {{-1, -1, 0, 0}, {99, 99, 6, 2}, {9, 0, 2, 0}, {3, 1, 3, 1}};
    std::vector<std::string> ids;
    for (const Case& check : cases) {
        ids.push_back(Car("test_van", check.Level, check.Grade)->InstanceId);
    }
    // The values out of range have to be in the save itself, as the correction under test happens
    // at load.
    Service<IProgressManager>().Save("Inventory");
    Restart();
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto car = Inventory().GetItemByInstanceId<TransportItem>(ids[i]);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->Level(), cases[i].KeptLevel) << i;
        EXPECT_EQ(car->Grade(), cases[i].KeptGrade) << i;
    }
}

TEST_F(CarsTest, ThreeOwnedCarsOfOneKindMergeIntoOneOfTheNextGradeAtTheirHighestLevel) {
    // The levels differ on purpose: the merged van has to take the highest, 2, and neither the
    // first nor the sum.
    const Cars vans = {Car("test_van", 1), Car("test_van", 2), Car("test_van", 2)};
    Car("test_cab");
    ASSERT_TRUE(Merger().HasTransportForMerge());

    std::shared_ptr<TransportItem> merged;
    ASSERT_TRUE(Merger().Merge(vans, merged));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Config(), Config("test_van"));
    EXPECT_EQ(merged->Level(), 2);
    EXPECT_EQ(merged->Grade(), 1);
    const Cars owned = Owned();
    ASSERT_EQ(owned.size(), 2u) << "the cab and the new van";
    // The three vans stood before the cab. With them gone the cab is first, and the merged van is
    // added at the end.
    EXPECT_EQ(owned[1], merged);
    for (const auto& van : vans) {
        // The old vans have left the inventory, but the list still holds them, so their ids can be
        // read.
        EXPECT_NE(van->InstanceId, merged->InstanceId);
    }
    EXPECT_FALSE(Merger().HasTransportForMerge());
}

TEST_F(CarsTest, AMergeOfAnyOtherChoiceChangesNothing) {
    const std::shared_ptr<TransportItem> a = Car("test_van");
    const std::shared_ptr<TransportItem> b = Car("test_van");
    const std::shared_ptr<TransportItem> c = Car("test_van");
    const std::shared_ptr<TransportItem> cab = Car("test_cab");
    const std::shared_ptr<TransportItem> tuned = Car("test_van", 0, 1);
    const std::shared_ptr<TransportItem> top = Car("test_van", 0, 2);
    // With these there are three different vans at the top grade, so a lack of partners is not
    // what keeps them from merging.
    Car("test_van", 0, 2);
    Car("test_van", 0, 2);
    // A van that was sold meanwhile, say: the window may still hold it.
    const std::shared_ptr<TransportItem> gone = Car("test_van");
    ASSERT_TRUE(Inventory().TryRemove(std::static_pointer_cast<InventoryItem>(gone), ""));

    // In turn: too few, too many with one repeated, the same car twice, another config, another
    // grade, a car no longer owned, a null, and the top grade. Vans a, b and c would merge, so
    // each refusal is due to the choice.
    const std::vector<Cars> choices = {{a, b},        {a, b, c, c}, {a, a, b},       {a, b, cab},
                                       {a, b, tuned}, {a, b, gone}, {a, b, nullptr}, {top, top, top}};
    const size_t before = Owned().size();
    for (const Cars& choice : choices) {
        // Declared anew for each choice, so a result from one cannot hide in the next.
        std::shared_ptr<TransportItem> merged;
        EXPECT_FALSE(Merger().Merge(choice, merged)) << choice.size();
        EXPECT_EQ(merged, nullptr);
        EXPECT_EQ(Owned().size(), before);
    }
    const Cars available = Merger().GetTransportAvailableForMerge();
    EXPECT_EQ(std::ranges::count(available, top), 0) << "cars at the top grade never merge";
}

TEST_F(CarsTest, TheGarageRulesFollowTheCarsAndTheWallet) {
    CanMergeTransportCondition canMerge;
    CanUpgradeTransportCondition canUpgrade;
    int calls = 0;
    // Declared after the conditions and the counter, so it is destroyed before them and the
    // callbacks end while what they refer to still exists.
    CompositeDisposable group;
    canMerge.AddChangeValidCallback([&] { ++calls; }, group);
    canUpgrade.AddChangeValidCallback([&] { ++calls; }, group);
    Service<IWalletManager>().SetCurrency(Cash(), 1000, false);
    EXPECT_FALSE(canMerge.IsValid() || canUpgrade.IsValid()) << "no car";

    const std::shared_ptr<TransportItem> van = Car("test_van");
    Car("test_van");
    // Changes to the inventory are announced later and not at once, so they are pushed out here
    // before the conditions are read.
    Inventory().NotifyDeferredChanges();
    EXPECT_TRUE(canUpgrade.IsValid());
    EXPECT_FALSE(canMerge.IsValid()) << "two of a kind";
    Car("test_van");
    Inventory().NotifyDeferredChanges();
    EXPECT_TRUE(canMerge.IsValid());

    const int before = calls;
    // Passes true where the call at the start passes false; the test counts on this change being
    // announced to the condition.
    Service<IWalletManager>().SetCurrency(Cash(), 0, true);
    EXPECT_FALSE(canUpgrade.IsValid()) << "no cash";
    EXPECT_GT(calls, before) << "the wallet's change is heard";
}

// A save keeps each member under the name that its record gives it; a file written with the names used before still
// loads, and is written anew with the record's own.
TEST_F(CarsTest, AnInventoryWithTheFormerNamesLoadsAndIsSavedWithTheRecordsOwn) {
    const std::filesystem::path file = _host.DataFolder() / "Saves" / "Inventory.json";
    // The game is ended before the file is replaced, so no running game can write its own
    // inventory over it. Restart then loads the new text.
    _game.reset();
    ReplaceFile(file, R"({ "Items": [
        { "$type": "cr.TransportItem, CopperRow", "InstanceId": "00000000-0000-4000-8000-000000000001",
          "config": "test_van", "count": 1, "level": 2, "grade": 1 },
        { "$type": "cr.HeroItem, CopperRow", "InstanceId": "00000000-0000-4000-8000-000000000002",
          "config": "hero_newsboy", "count": 1, "FirstOpen": true, "level": 4, "starPartsCount": 3 } ] })");
    Restart();
    const auto van = Inventory().GetItemByInstanceId<TransportItem>("00000000-0000-4000-8000-000000000001");
    const auto hero = Inventory().GetItemByInstanceId<HeroItem>("00000000-0000-4000-8000-000000000002");
    // Checked before the pointers are used below; an item that failed to load would be null.
    ASSERT_TRUE(van && hero);
    EXPECT_EQ(van->Config(), Config("test_van"));
    EXPECT_EQ(van->Level(), 2);
    EXPECT_EQ(van->Grade(), 1);
    EXPECT_EQ(hero->Level(), 4);
    EXPECT_EQ(hero->StarPartsCount(), 3);

    Service<IProgressManager>().Save("Inventory");
    // Save is followed by the end of the frame, and only then is the file read.
    EndTheFrame();
    // A missing file gives an empty object here, so the optional is never read while empty.
    const Json saved = Json::Parse(ReadFile(file).value_or("{}"));
    // Keeps the keys in the order in which the parsed object gives them, and ElementsAre compares
    // that order as well as the names.
    const auto names = [](const Json& item) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : item.AsObject()) {
            keys.push_back(key);
        }
        return keys;
    };
    const auto& items = saved.At("Items").AsArray();
    ASSERT_EQ(items.size(), 2u);
    // The car's lower-case names have become the record's own, with a capital.
    EXPECT_THAT(names(items[0]), testing::ElementsAre("$type", "InstanceId", "Config", "Count", "Level", "Grade"));
    // The hero's level and starPartsCount come back with a leading underscore, so each type's
    // record decides its own spelling.
    EXPECT_THAT(names(items[1]), testing::ElementsAre("$type", "InstanceId", "Config", "Count", "FirstOpen", "_level",
                                                      "_starPartsCount"));
}

}  // namespace
}  // namespace cr
