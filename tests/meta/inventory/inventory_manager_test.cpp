/*
 * Checks how the inventory stacks items, reports changes and survives being saved and loaded.
 * Additions and removals go through the service and raise an instant event each, while deferred
 * changes pile up until they are asked for. The later tests put bad data into the save, either
 * through the items' own setters or by editing the JSON file, and Restart makes the game load it.
 * What the load drops or corrects must also be written back, so some tests restart twice or read
 * the saved data itself.
 */
#include "meta/inventory/inventory_manager.h"

#include <set>

#include "app/saves/config_json_converter.h"
#include "app/saves/i_progress_manager.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/heroes_content.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/rewards/reward_reports.h"
#include "meta/rewards/settings_take_reward.h"
#include "support/game_test.h"

namespace cr {
namespace {

class InventoryManagerTest : public GameTest {
protected:
    InventoryManagerTest() : GameTest(HeroesContent()) {}

    // Looked up at each call, so the tests get the inventory that was loaded after a Restart and
    // not the one before it.
    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
    static const InventoryItemConfig* Item(std::string_view name) {
        return &GameContent().Get<InventoryItemConfig>(name);
    }
    // Gives the counts in the order of the store and leaves stacks with a count of 0 in the list,
    // so the order of filling and emptying can be compared.
    static std::vector<int> Stacks(const InventoryItemConfig* config) {
        std::vector<int> counts;
        for (const auto& item : Inventory()) {
            if (item->Config() == config) {
                counts.push_back(item->Count());
            }
        }
        return counts;
    }

    Object _listener;
};

TEST_F(InventoryManagerTest, AmountsFillStacksUpToTheirMaximumAndRemovalsEmptyThemInOrder) {
    const InventoryItemConfig* token = Item("token_b");  // stacks of 10
    std::vector<std::pair<int, int>> instant;            // created and change of the config, per event
    Inventory().InventoryInstantChangeAction.AddListener(&_listener, [&](const InventoryInstantChangeArgs& args) {
        instant.emplace_back(static_cast<int>(args.Changes->CreatedItems().size()), args.Changes->ChangeOf(token));
    });

    // 25 in stacks of 10 makes two full ones and a rest of 5.
    ASSERT_TRUE(Inventory().TryAdd(token, 25, "Test"));
    EXPECT_THAT(Stacks(token), testing::ElementsAre(10, 10, 5));
    ASSERT_TRUE(Inventory().TryAdd(token, 4, "Test"));
    EXPECT_THAT(Stacks(token), testing::ElementsAre(10, 10, 9)) << "the last stack takes what fits";
    // One token fits into the stack of 9 and the other two open a new stack.
    ASSERT_TRUE(Inventory().TryAdd(token, 3, "Test"));
    EXPECT_THAT(Stacks(token), testing::ElementsAre(10, 10, 10, 2));

    // Removal starts at the front: the first stack gives 10 and disappears, the second gives 3 and
    // keeps 7.
    ASSERT_TRUE(Inventory().TryRemove(token, 13, "Test"));
    EXPECT_THAT(Stacks(token), testing::ElementsAre(7, 10, 2)) << "an emptied stack leaves the store";
    // A removal that cannot be met in full takes nothing at all, so the count stays at 19.
    EXPECT_FALSE(Inventory().TryRemove(token, 20, "Test")) << "more than is held";
    EXPECT_EQ(Inventory().Count(token), 19);
    // The refused removal raised no event. The removal of 13 is listed as -3, the part taken from
    // the stack that stays; the 10 that left with the emptied stack are not in this figure.
    EXPECT_THAT(instant, testing::ElementsAre(std::pair(3, 25), std::pair(0, 4), std::pair(1, 3), std::pair(0, -3)));

    // Amounts of zero or less are refused with an error, unlike the shortage above, which only
    // returns false.
    EXPECT_FALSE(Inventory().TryAdd(token, 0, "Test"));
    EXPECT_FALSE(Inventory().TryRemove(token, -1, "Test"));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Unable to add negative and zero values",
                                                      "Unable to reduce negative and zero values"}));

    Restart();
    EXPECT_THAT(Stacks(Item("token_b")), testing::ElementsAre(7, 10, 2)) << "after a restart";
}

TEST_F(InventoryManagerTest, DeferredChangesGatherEverythingSinceTheLastNotice) {
    const InventoryItemConfig* token = Item("token_a");
    std::vector<int> deferred;
    Inventory().InventoryDeferredChangeAction.AddListener(&_listener, [&](const InventoryDeferredChangeArgs& args) {
        deferred.push_back(args.Changes->ChangeOf(token));
    });
    Inventory().TryAdd(token, 3, "Test");
    Inventory().TryAdd(token, 4, "Test");
    Inventory().NotifyDeferredChanges();
    // Called twice on purpose: the first notice reports 3 + 4 = 7 and clears what was gathered.
    Inventory().NotifyDeferredChanges();
    EXPECT_THAT(deferred, testing::ElementsAre(7)) << "a second notice with nothing new says nothing";
}

TEST_F(InventoryManagerTest, AUniqueItemIsHeldOnce) {
    // The limit comes from "IsUnique" in the hero's config, not from a stack size.
    EXPECT_TRUE(Inventory().TryAdd(Item("hero_b"), 1, "Test"));
    EXPECT_FALSE(Inventory().TryAdd(Item("hero_b"), 1, "Test"));
    EXPECT_EQ(Inventory().Count(Item("hero_b")), 1);
}

TEST_F(InventoryManagerTest, ARewardAddsWholeItemsRoundedHalfToEven) {
    const InventoryItemConfig* token = Item("token_a");
    // 2.5 becomes 2 and 3.5 becomes 4, because a half goes to the even neighbour, so 6 are held in
    // the end.
    InventoryItemReward(token, 2.5).Accept({});
    EXPECT_EQ(Inventory().Count(token), 2);
    InventoryItemReward(token, 3.5).Accept({});
    EXPECT_EQ(Inventory().Count(token), 6);
    // The report rounds differently: 3.5 is written as 3 although 4 were added. The number after
    // it is the count held afterwards.
    EXPECT_THAT(RewardReports(_host.DataFolder()),
                testing::ElementsAre("token_a  2 2 InventoryItem Scripts.Inventory.HeroTokenItem",
                                     "token_a  3 6 InventoryItem Scripts.Inventory.HeroTokenItem"))
        << "the reports know the item kinds by these names";
}

TEST_F(InventoryManagerTest, StacksOfItemsThatTheGameNoLongerHasAreDroppedAtLoad) {
    Inventory().TryAdd(Item("token_a"), 3, "Test");
    {
        // The inner scope releases the test's own pointer before the restart.
        auto record = std::make_shared<HeroTokenItem>();
        record->InstanceId = "gone";
        Inventory().TryAdd(record, "Test");  // a stack without a config, as a save from an older game reads
    }
    Restart();
    EXPECT_FALSE(Inventory().GetItemByInstanceId("gone"));
    EXPECT_EQ(Inventory().Count(Item("token_a")), 3);
    // Only the stack of token_a is left in the saved list, so the record was not merely hidden
    // from lookups.
    EXPECT_EQ(Service<IProgressManager>().TryGet<InventoryManager::PersistentData>("Inventory")->Items.size(), 1)
        << "and from the save";
}

TEST_F(InventoryManagerTest, ItemsCopiedInAnEditedSaveAreToldApartAndAUniqueOneIsKeptOnce) {
    Inventory().TryAdd(Item("token_a"), 3, "Test");
    Inventory().TryAdd(Item("hero_b"), 1, "Test");
    const std::filesystem::path file = _host.DataFolder() / "Saves" / "Inventory.json";
    // The frame must end before the file is read, so that the two additions are in it.
    EndTheFrame();
    Json saved = Json::Parse(ReadFile(file).value());
    Json::Array& items = saved.Find("Items")->AsArray();
    // A copy, because inserting a list's own range into itself would use iterators that the growth
    // makes invalid.
    const Json::Array once = items;
    // Two more copies of both entries, with the same instance ids, make three of each.
    for (int copy = 0; copy < 2; ++copy) {
        items.insert(items.end(), once.begin(), once.end());
    }
    ReplaceFile(file, saved.Dump());

    Restart();
    std::set<std::string> ids;
    for (const auto& item : Inventory()) {
        ids.insert(item->InstanceId);
    }
    EXPECT_EQ(ids.size(), 4u) << "three stacks of tokens and one hero";
    // The three stacks are neither merged nor dropped; only their ids had to become different.
    EXPECT_THAT(Stacks(Item("token_a")), testing::ElementsAre(3, 3, 3));
    EXPECT_EQ(Inventory().Count(Item("hero_b")), 1);
    // The file is not edited this time, so this load reads what the previous one wrote back.
    Restart();
    EXPECT_EQ(Inventory().Count(Item("token_a")), 9) << "and so it was saved";
}

// An item that the content does not know (an edit, or a content change that removed it) is dropped alone, and a list
// far longer than play makes is cut; either way the file as it was stays beside the one written back.
TEST_F(InventoryManagerTest, AnEditedSaveLosesOnlyWhatTheGameCannotHoldAndIsKeptAsItWas) {
    Inventory().TryAdd(Item("token_a"), 3, "Test");
    Inventory().TryAdd(Item("hero_b"), 1, "Test");
    const std::filesystem::path file = _host.DataFolder() / "Saves" / "Inventory.json";
    EndTheFrame();
    const Json saved = Json::Parse(ReadFile(file).value());
    // The first round adds one unknown item, the second makes the list far too long. Both start
    // from the save parsed above, not from the result of the other round.
    for (const size_t copies : {size_t{1}, size_t{10'000}}) {
        Json edited = saved;
        Json::Array& items = edited.Find("Items")->AsArray();
        const Json::Array once = items;
        if (copies == 1) {
            // A real entry with only its config and id replaced, so the unknown config is what the
            // load has to deal with. It goes to the front to show that the entries after it are
            // still read.
            Json unknown = once.front();
            for (Json::Member& member : unknown.AsObject()) {
                if (member.first == "Config" || member.first == "InstanceId") {
                    member.second = "no_such_item";
                }
            }
            items.insert(items.begin(), unknown);
        } else {
            // The copies go to the end, so the entry of hero B keeps its early place and must
            // survive the cut.
            for (size_t copy = 0; copy < copies; ++copy) {
                items.push_back(once.front());
            }
        }
        ReplaceFile(file, edited.Dump());
        Restart();
        // In the second round this must be the new edit, not the file kept by the first one.
        EXPECT_EQ(ReadFile(file.string() + ".kept"), edited.Dump()) << copies;
        EXPECT_EQ(Inventory().Count(Item("hero_b")), 1) << copies;
        // At least 3, not exactly 3, because some of the copied stacks may be kept in the second
        // round.
        EXPECT_GE(Inventory().Count(Item("token_a")), 3) << copies;
        EXPECT_LE(Service<IProgressManager>().TryGet<InventoryManager::PersistentData>("Inventory")->Items.size(),
                  ConfigJsonConverter::MaxSavedEntries)
            << copies;
        Restart();
        EXPECT_EQ(Inventory().Count(Item("hero_b")), 1) << copies << ", and so it was saved";
    }
}

TEST_F(InventoryManagerTest, SavedCountsLevelsAndStarPartsOutsideTheirLimitsAreBroughtBackAtLoad) {
    // Finds the item anew at each call, so the same lambda serves before and after the restart;
    // the result is empty if the item is not held.
    const auto hero = [](std::string_view name) {
        std::shared_ptr<HeroItem> item;
        Inventory().TryGetItemByConfig(Item(name), item);
        return item;
    };
    Inventory().TryAdd(Item("hero_a"), 1, "Test");
    Inventory().TryAdd(Item("hero_b"), 1, "Test");
    Inventory().TryAdd(Item("token_a"), 3, "Test");
    // The setters take these values as they are, which lets the test save numbers that play would
    // not reach. Each hero gets one value too low and one too high.
    hero("hero_a")->SetLevel(-3);
    hero("hero_a")->SetStarPartsCount(999);
    hero("hero_b")->SetLevel(999);
    hero("hero_b")->SetStarPartsCount(-1);
    std::shared_ptr<InventoryItem> token;
    Inventory().TryGetItemByConfig(Item("token_a"), token);
    token->SetCount(-2);
    Inventory().TryAdd(Item("token_b"), 4, "Test");
    std::shared_ptr<InventoryItem> full;
    Inventory().TryGetItemByConfig(Item("token_b"), full);
    full->SetCount(1'000'000);
    // The counts and levels were changed on the items themselves and not through the inventory, so
    // the test asks for the save by name.
    Service<IProgressManager>().Save("Inventory");

    Restart();
    EXPECT_EQ(hero("hero_a")->Level(), 0);
    EXPECT_EQ(hero("hero_a")->StarPartsCount(), 15) << "three stars of 5 parts";
    // The level is limited by what a hero with all its star parts could reach, 10 + 5 * 15 = 85,
    // and not by the hero's own parts, which come back as 0 here.
    EXPECT_EQ(hero("hero_b")->Level(), 85) << "10, and 5 levels for each of 15 parts";
    EXPECT_EQ(hero("hero_b")->StarPartsCount(), 0);
    // A negative count becomes 0, and a count above the stack's maximum is cut to it rather than
    // spread over new stacks.
    EXPECT_EQ(Inventory().Count(Item("token_a")), 0);
    EXPECT_EQ(Inventory().Count(Item("token_b")), 10) << "a stack holds 10";
}

}  // namespace
}  // namespace cr
