#include "app/lifecycle/i_object_creator.h"
#include "app/sheets/table_record_converter.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_item_config.h"
#include "meta/loot/loot_box_config.h"
#include "quests/conditions/i_condition.h"
#include "support/game_test.h"

namespace cr {
namespace {

// Boxes whose one entry holds while the game's first car is or is not in the garage, as the condition cells say.
class ConditionConverterTest : public GameTest {
protected:
    ConditionConverterTest()
        : GameTest({{"configs/test_boxes.jsonc", R"({ "$assets": {
              "test_table": { "$type": "TableConfig", "AppName": "Test", "BalanceVersion": 1, "WebServiceURL": "",
                              "Key": "" },
              "test_boxes_sheet": { "$type": "SheetConfig", "TableConfig": "test_table", "SheetName": "TestBoxes" },
              "test_has": { "$type": "LootBoxConfig", "LootboxID": "TestHas", "CurrencyConfig": "keys" },
              "test_lacks": { "$type": "LootBoxConfig", "LootboxID": "TestLacks", "CurrencyConfig": "keys" },
              "test_two": { "$type": "LootBoxConfig", "LootboxID": "TestTwo", "CurrencyConfig": "keys" },
              "test_lower": { "$type": "LootBoxConfig", "LootboxID": "TestLower", "CurrencyConfig": "keys" },
              "test_plain": { "$type": "LootBoxConfig", "LootboxID": "TestPlain", "CurrencyConfig": "keys" },
              "test_boxes": { "$type": "LootboxCollection", "OnlineConfigSheet": "test_boxes_sheet",
                              "OnlineConfigId": "TestBoxes",
                              "Configs": [ "test_has", "test_lacks", "test_two", "test_lower", "test_plain" ] } } })"},
                    {"sheets/TestBoxes.csv",
                     "ID,Lootbox_ID,BlockReward,RewardId,RewardAmount,Probability,ConditionType,ConditionItemId,"
                     "ConditionIsNot\n"
                     "TestBoxes,TestHas,1,Cash,5,100,HasInventoryItem,Car_RustBucket,0\n"
                     ",TestLacks,1,Cash,5,100,HasInventoryItem,Car_RustBucket,1\n"
                     ",TestTwo,1,Cash,5,100,HasInventoryItem,Car_RustBucket,2\n"
                     ",TestLower,1,Cash,5,100,hasinventoryitem,Car_RustBucket,1\n"
                     ",TestPlain,1,Cash,5,100\n"}}) {}

    // The condition of the box's one entry, ready to be asked; null when it has none.
    static std::shared_ptr<ICondition> ConditionOf(std::string_view box) {
        const auto& entries = GameContent().Get<LootBoxConfig>(box).RewardsByGroup.at(0).RewardsInGroup;
        EXPECT_EQ(entries.size(), 1u) << box;
        const std::shared_ptr<ICondition>& condition = entries.at(0).Condition;
        if (condition) {
            Service<IObjectCreator>().InjectInstance(condition);
        }
        return condition;
    }
};

// "HasInventoryItem" asks the inventory and a 1 turns it round, while any other number keeps it; a type that is not
// written exactly so, or none, gives an entry that always takes part.
TEST_F(ConditionConverterTest, TheCellsGiveAnItemRuleItsNegationOrNone) {
    const std::shared_ptr<ICondition> has = ConditionOf("test_has");
    const std::shared_ptr<ICondition> lacks = ConditionOf("test_lacks");
    const std::shared_ptr<ICondition> two = ConditionOf("test_two");
    ASSERT_TRUE(has && lacks && two);
    EXPECT_EQ(ConditionOf("test_lower"), nullptr);
    EXPECT_EQ(ConditionOf("test_plain"), nullptr);

    EXPECT_FALSE(has->IsValid());
    EXPECT_TRUE(lacks->IsValid());
    EXPECT_FALSE(two->IsValid());
    ASSERT_TRUE(Service<IInventoryManager>().TryAdd(FindConfigById<InventoryItemConfig>("Car_RustBucket"), 1, "test"));
    EXPECT_TRUE(has->IsValid());
    EXPECT_FALSE(lacks->IsValid());
    EXPECT_TRUE(two->IsValid());
}

}  // namespace
}  // namespace cr
