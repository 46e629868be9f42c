/*
 * Runs the hero and item quest kinds against the real inventory, heroes and wallet services.
 * Unlock and LevelUp change the player's state, Start begins a quest from a config made in code,
 * and the checks read its count or whether its goal is met. Whether a change comes before or after
 * Start matters: some kinds look at what is owned when they begin, others wait for an event.
 */
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/heroes_content.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "quests/kinds/has_items_in_inventory_quest.h"
#include "quests/kinds/hero_quests.h"
#include "quests/registry/i_general_quests_manager.h"
#include "quests/started_quests.h"
#include "support/game_test.h"

namespace cr {
namespace {

class HeroQuestKindsTest : public GameTest, protected StartedQuests {
protected:
    HeroQuestKindsTest() : GameTest(HeroesContent()), StartedQuests("TestHeroKinds") {}

    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
    static IHeroesManager& Heroes() { return Service<IHeroesManager>(); }
    static const HeroItemConfig* Hero(std::string_view name) { return &GameContent().Get<HeroItemConfig>(name); }
    static const InventoryItemConfig* Item(std::string_view name) {
        return &GameContent().Get<InventoryItemConfig>(name);
    }
    // A hero is gained by adding its config to the inventory as an item and then looking the item
    // up. The callers assert the result, so a failed add shows up there as null.
    static std::shared_ptr<HeroItem> Unlock(std::string_view hero) {
        Inventory().TryAdd(Hero(hero), 1, "Test");
        return InventoryManagerExtensions::GetHeroItem(Inventory(), Hero(hero));
    }
    // Fills the wallet first so that the price does not stand in the way. The outcome of the
    // upgrade is not returned; the tests see it in the quests.
    static void LevelUp(const std::shared_ptr<HeroItem>& hero) {
        Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 1e9, true);
        Heroes().TryUpgradeLevel(hero.get());
    }
};

TEST_F(HeroQuestKindsTest, LevelKindsCountTheirHeroShowLevelsFromOneAndPickUpALateHero) {
    const auto a = Unlock("hero_a");
    ASSERT_TRUE(a);
    auto anyLevelUps = std::make_shared<UpgradeHeroLevelFewTimesConfig>();
    anyLevelUps->TargetCount = 3;
    // With a HeroItemConfig the quest follows that hero alone; left unset, as in anyLevelUps, it
    // follows whichever hero is upgraded.
    auto bLevelUps = std::make_shared<UpgradeHeroLevelFewTimesConfig>();
    bLevelUps->HeroItemConfig = Hero("hero_b");
    bLevelUps->TargetCount = 1;
    auto bToLevel = std::make_shared<UpgradeHeroToLevelConfig>();
    bToLevel->HeroItemConfig = Hero("hero_b");
    bToLevel->TargetLevel = 3;
    auto bestToLevel = std::make_shared<UpgradeHeroToLevelConfig>();
    bestToLevel->TargetLevel = 3;
    const auto any = Start(anyLevelUps, "T_Any");
    const auto onlyB = Start(bLevelUps, "T_OnlyB");
    const auto b = Start(bToLevel, "T_B");
    const auto best = Start(bestToLevel, "T_Best");
    // A missing hero reads 0 and an owned one at stored level 0 reads 1, so the two cases can be
    // told apart.
    EXPECT_EQ(b->Current(), "0") << "B is not owned";
    EXPECT_EQ(best->Current(), "1") << "A at stored level 0";
    EXPECT_EQ(best->Target(), "3");

    LevelUp(a);
    EXPECT_EQ(any->Current(), "1");
    EXPECT_EQ(onlyB->Current(), "0") << "A's level-ups are not B's";
    LevelUp(a);
    EXPECT_TRUE(best->IsConditionsMet()) << "stored level 2 shows as 3";

    const auto heroB = Unlock("hero_b");
    ASSERT_TRUE(heroB);
    // SetLevel changes the stored level without telling the quest, although stored 2 already reads
    // as the goal of 3. The upgrade that follows is the event that makes it look again.
    heroB->SetLevel(2);
    EXPECT_FALSE(b->IsConditionsMet()) << "looked at again only on B's next level-up";
    LevelUp(heroB);
    EXPECT_TRUE(b->IsConditionsMet());
    EXPECT_TRUE(onlyB->IsConditionsMet());
    // Three level-ups in total: two by A and one by B. The jump made with SetLevel is not one of
    // them.
    EXPECT_TRUE(any->IsConditionsMet());
    EXPECT_EQ(any->Current(), "3");
    TakeErrors();  // the queued reveals, which this test has no windows for
}

TEST_F(HeroQuestKindsTest, TheStarKindReadsTheMostStarPartsAndDashesWithoutAHero) {
    auto anyStars = std::make_shared<UpgradeHeroToStarRatingConfig>();
    anyStars->TargetRating = 2;
    const auto stars = Start(anyStars, "T_Stars");
    EXPECT_EQ(stars->Current(), "-");
    const auto a = Unlock("hero_a");
    const auto heroB = Unlock("hero_b");
    ASSERT_TRUE(a && heroB);
    // Gives A the higher level on purpose, so that a quest reading the best hero by level would
    // show the wrong one. B starts with one star part, and the tokens pay for its second.
    a->SetLevel(8);
    heroB->SetStarPartsCount(1);
    Inventory().TryAdd(Item("token_b"), 10, "Test");
    Heroes().TryUpgradePartsStar(heroB.get());
    EXPECT_EQ(heroB->StarPartsCount(), 2);
    EXPECT_EQ(stars->Current(), "2") << "B has the most parts though A has the higher level";
    EXPECT_TRUE(stars->IsConditionsMet());
    EXPECT_EQ(stars->GetLocalizedTitle().find("{"), std::string::npos);
    TakeErrors();
}

TEST_F(HeroQuestKindsTest, TheItemKindCountsItemsNotStacksByConfigAndByType) {
    Inventory().TryAdd(Item("token_b"), 5, "Test");
    auto byConfig = std::make_shared<HasItemsInInventoryConfig>();
    byConfig->ItemConfig = Item("token_b");
    byConfig->TargetCount = 18;
    auto byType = std::make_shared<HasItemsInInventoryConfig>();
    byType->Type = "HeroTokenItem";
    byType->TargetCount = 30;
    // The two quests start with the same 5 tokens in hand. The one tied to a config counts them at
    // once, while the one tied to a type stays at 0 until the inventory changes.
    const auto tokensB = Start(byConfig, "T_TokensB");
    const auto tokens = Start(byType, "T_Tokens");
    EXPECT_EQ(tokensB->Current(), "5");
    EXPECT_EQ(tokens->Current(), "0") << "by type it waits for a change";

    Inventory().TryAdd(Item("token_b"), 12, "Test");
    // The sum 5 + 12 = 17 is counted over both stacks; counting stacks would give 2.
    EXPECT_EQ(tokensB->Current(), "17") << "17 in two stacks of 10 and 7";
    EXPECT_EQ(tokens->Current(), "17");
    Inventory().TryAdd(Item("token_a"), 13, "Test");
    // A's 13 tokens bring the type quest from 17 to 30, since both token configs are of that type.
    // The quest for token_b stays at 17 of 18.
    EXPECT_EQ(tokens->Current(), "30");
    EXPECT_TRUE(tokens->IsConditionsMet());
    EXPECT_FALSE(tokensB->IsConditionsMet());
    TakeErrors();
}

// A goal that the player has already gone past when the quest starts is reached at once, and reads as the goal, as
// a count does: "3/3", not "8/3".
TEST_F(HeroQuestKindsTest, AGoalPassedBeforeTheStartIsMetAtOnce) {
    const auto a = Unlock("hero_a");
    const auto heroB = Unlock("hero_b");
    ASSERT_TRUE(a && heroB);
    // Everything is set beyond its goal before a quest exists: stored level 7 against level 3,
    // four star parts against two, five tokens against three. No later event helps, so the quests
    // must look for themselves at their start.
    a->SetLevel(7);
    heroB->SetStarPartsCount(4);
    Inventory().TryAdd(Item("token_b"), 5, "Test");
    auto toLevel = std::make_shared<UpgradeHeroToLevelConfig>();
    toLevel->TargetLevel = 3;
    auto stars = std::make_shared<UpgradeHeroToStarRatingConfig>();
    stars->TargetRating = 2;
    auto held = std::make_shared<HasItemsInInventoryConfig>();
    held->ItemConfig = Item("token_b");
    held->TargetCount = 3;
    // The whole list is built before the first pass of the loop, so the three quests are all
    // running when the first is checked.
    for (const auto& quest : {Start(toLevel, "T_ToLevel"), Start(stars, "T_Stars"), Start(held, "T_Held")}) {
        SCOPED_TRACE(quest->Id());
        EXPECT_TRUE(quest->IsConditionsMet());
    }
    TakeErrors();
}

}  // namespace
}  // namespace cr
