/*
 * Runs one set of checks over currency, item and loot box rewards, which share the same rules for
 * merging, comparing and copying. A table holds three rewards per kind: the one under test, one
 * that may merge into it and one of another config. The refused merges come first, so the starting
 * value can be shown to be untouched before the merge that succeeds.
 */
#include "economy/wallet/currency_amount.h"
#include "meta/inventory/inventory_item_config.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/loot/loot_box_config.h"
#include "meta/loot/loot_box_reward.h"
#include "meta/loot/loot_test.h"

namespace cr {
namespace {

using ConfigAmountRewardTest = LootTest;

// The amounts of one config, whatever the config: each only merges with an amount of its own class and config, adds
// the other's amount when it does, and copies into a new reward of the same.
TEST_F(ConfigAmountRewardTest, AnAmountMergesOnlyWithItsOwnKindAndConfigAndCopiesWhole) {
    const auto item = [](std::string_view name, double value) -> std::shared_ptr<IReward> {
        return std::make_shared<InventoryItemReward>(&GameContent().Get<InventoryItemConfig>(name), value);
    };
    const auto box = [](std::string_view name, double value) -> std::shared_ptr<IReward> {
        return std::make_shared<LootBoxReward>(&GameContent().Get<LootBoxConfig>(name), value);
    };
    // The amount of 0.25 has an exact binary form, so 1500.25 can be compared without a tolerance,
    // and it shows that ToString leaves the fraction out. The other config has the same amount, so
    // the config alone makes the merge fail.
    const struct {
        std::shared_ptr<IReward> Reward, Same, OtherConfig;
    } kinds[] = {
        {Amount("cash", 1500), Amount("cash", 0.25), Amount("gems", 1500)},
        {item("token_gambler", 1500), item("token_gambler", 0.25), item("token_newsboy", 1500)},
        {box("test_box", 1500), box("test_box", 0.25), box("street_crate", 1500)},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(dynamic_cast<const Object&>(*kind.Reward).GetType().Name());
        for (const auto& [other, _, __] : kinds) {
            // Compares pointers, which skips the row's own reward.
            if (other != kind.Reward) {
                EXPECT_FALSE(kind.Reward->Merge(other.get())) << "another kind";
            }
        }
        EXPECT_FALSE(kind.Reward->SameAs(nullptr));
        EXPECT_FALSE(kind.Reward->Merge(kind.OtherConfig.get()));
        EXPECT_EQ(kind.Reward->GetValue(), 1500);

        // Copied before the merge, so that a copy sharing its amount with the source would show
        // 1500.25 below instead of 1500.
        const std::shared_ptr<IReward> copy = kind.Reward->Clone();
        ASSERT_NE(copy, kind.Reward);
        EXPECT_TRUE(copy->SameAs(kind.Reward.get()));
        EXPECT_TRUE(kind.Reward->Merge(kind.Same.get()));
        EXPECT_EQ(kind.Reward->GetValue(), 1500.25);
        EXPECT_EQ(kind.Reward->ToString(), "1500");
        EXPECT_EQ(copy->GetValue(), 1500) << "the copy is a reward of its own";
        // Merging adds the other's amount without taking it away from the other.
        EXPECT_EQ(kind.Same->GetValue(), 0.25);
    }
}

}  // namespace
}  // namespace cr
