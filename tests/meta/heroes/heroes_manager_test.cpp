/*
 * Checks the rules by which heroes are unlocked, levelled and given star parts, and the badge
 * conditions that report when one of these is possible. Tokens in the inventory open a hero and
 * later pay for its star parts, while cash pays for its levels. The tests set levels, parts and
 * cash directly to reach a state, then ask the manager whether an upgrade is allowed and try it,
 * since a refused attempt must change nothing. Unlocking also queues a reveal that ends as an
 * error here, which is why many tests take the errors at the end.
 */
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "meta/heroes/hero_conditions.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/heroes_content.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "support/game_test.h"

namespace cr {
namespace {

class HeroesManagerTest : public GameTest {
protected:
    HeroesManagerTest() : GameTest(HeroesContent()) {}

    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
    // Looked up at each call rather than kept in the fixture, so that the helpers still reach the
    // current service after a Restart.
    static IHeroesManager& Heroes() { return Service<IHeroesManager>(); }
    static const HeroItemConfig* Hero(std::string_view name) { return &GameContent().Get<HeroItemConfig>(name); }
    static const InventoryItemConfig* Token(std::string_view name) {
        return &GameContent().Get<InventoryItemConfig>(name);
    }
    // The result is empty while the hero is not held, so the tests also use it to ask whether a
    // hero is unlocked.
    static std::shared_ptr<HeroItem> Owned(std::string_view name) {
        return InventoryManagerExtensions::GetHeroItem(Inventory(), Hero(name));
    }
    // Replaces the balance rather than adding to it, so each step starts from an exact sum.
    static void SetCash(double value) {
        Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), value, true);
    }

    Object _listener;
};

TEST_F(HeroesManagerTest, EnoughTokensInOneStackUnlockTheHeroAndTheRestStay) {
    Inventory().TryAdd(Token("token_a"), 20, "Test");
    EXPECT_FALSE(Owned("hero_a")) << "20 of 25";
    // The stack now holds 30; opening takes 25 and leaves 5.
    Inventory().TryAdd(Token("token_a"), 10, "Test");
    ASSERT_TRUE(Owned("hero_a"));
    EXPECT_EQ(Inventory().Count(Token("token_a")), 5);
    EXPECT_EQ(Owned("hero_a")->Level(), 0);

    // 5 + 30 = 35 would be enough to open the hero again, but it is owned, so nothing is taken.
    Inventory().TryAdd(Token("token_a"), 30, "Test");
    EXPECT_EQ(Inventory().Count(Token("token_a")), 35) << "an owned hero's tokens pay for its stars";

    // B's tokens come in stacks of 10, and only a stack that holds enough counts.
    Inventory().TryAdd(Token("token_b"), 30, "Test");
    EXPECT_FALSE(Owned("hero_b"));

    // The reveal is queued once; the window manager of this test has no windows to open it in.
    EXPECT_EQ(TakeErrors().size(), 1);

    Restart();
    EXPECT_TRUE(Owned("hero_a")) << "after a restart";
}

TEST_F(HeroesManagerTest, LevelsArePaidAtTheShownPriceUpToTheCapOfTheStars) {
    Inventory().TryAdd(Token("token_a"), 25, "Test");
    const auto hero = Owned("hero_a");
    ASSERT_TRUE(hero);
    // The cap is given as a stored level, counted from 0: the 10 levels of a new hero end at 9.
    // Two star parts add 5 each, so 20 levels end at 19.
    EXPECT_EQ(Heroes().MaxLevel(hero.get()), 9) << "first location, no star parts";
    hero->SetStarPartsCount(2);
    EXPECT_EQ(Heroes().MaxLevel(hero.get()), 19);

    hero->SetLevel(4);
    // One short of the price of 50, which is 10 + 10 * 4.
    SetCash(49);
    EXPECT_DOUBLE_EQ(Heroes().PriceNextLevel(Hero("hero_a")), 50);
    EXPECT_FALSE(Heroes().CanUpgradeLevel(hero.get()));
    // The attempt makes its own check, so a caller that skips CanUpgradeLevel still cannot
    // overspend.
    Heroes().TryUpgradeLevel(hero.get());
    EXPECT_EQ(hero->Level(), 4) << "not affordable";
    // Exactly the price is enough, and paying it leaves 0.
    SetCash(50);
    Heroes().TryUpgradeLevel(hero.get());
    EXPECT_EQ(hero->Level(), 5);
    EXPECT_DOUBLE_EQ(Service<IWalletManager>().GetCurrency(&GameContent().Get<CurrencyConfig>("cash")), 0);

    // 19 is the cap for the two parts set above. The large balance rules out money as the reason
    // for the refusal.
    hero->SetLevel(19);
    SetCash(1e9);
    EXPECT_FALSE(Heroes().CanUpgradeLevel(hero.get())) << "at the cap";
    TakeErrors();  // the queued reveal, which this test has no windows for
}

TEST_F(HeroesManagerTest, StarPartsArePaidFromTheHerosOwnTokensUntilTheStarsRunOut) {
    Inventory().TryAdd(Token("token_a"), 30, "Test");
    const auto hero = Owned("hero_a");
    ASSERT_TRUE(hero);
    int raised = 0;
    Heroes().OnHeroPartsStarChanged.AddListener(&_listener, [&](HeroItem*) { ++raised; });

    // Opening took 25 of the 30 tokens, so exactly one part can be paid.
    Heroes().TryUpgradePartsStar(hero.get());  // 5 tokens for a part of the first star
    EXPECT_EQ(hero->StarPartsCount(), 1);
    EXPECT_EQ(Inventory().Count(Token("token_a")), 0);
    // Contains looks at the amount, while HasInventoryItem still finds the stack with a count of
    // 0; the two are not interchangeable.
    EXPECT_FALSE(Inventory().Contains(Token("token_a"))) << "the paid stack stays empty";
    EXPECT_TRUE(Inventory().HasInventoryItem(Token("token_a")));
    Heroes().TryUpgradePartsStar(hero.get());
    // The second attempt could not pay, so it must not raise the event either.
    EXPECT_EQ(raised, 1) << "no tokens left";

    // 7 parts make one whole star of 5 and 2 parts of the second star, whose parts cost 10.
    hero->SetStarPartsCount(7);
    EXPECT_EQ(hero->CountStars(), 1);
    EXPECT_EQ(hero->PriceStarPart(), 10);
    // 3 stars of 5 parts. The 100 tokens added next leave the full stars as the only reason to
    // refuse.
    hero->SetStarPartsCount(15);
    EXPECT_TRUE(Heroes().IsMaxPartsStar(hero.get()));
    Inventory().TryAdd(Token("token_a"), 100, "Test");
    EXPECT_FALSE(Heroes().CanUpgradePartsStar(hero.get()));
    TakeErrors();  // the queued reveal
}

TEST_F(HeroesManagerTest, AHeroPastTheEndOfItsStarPricesCannotBeRaised) {
    Inventory().TryAdd(Token("token_b"), 10, "Test");
    // The hero is added directly, so the 10 tokens stay in the inventory and could pay if there
    // were a price.
    Inventory().TryAdd(Hero("hero_b"), 1, "Test");
    const auto hero = Owned("hero_b");
    ASSERT_TRUE(hero);
    hero->SetStarPartsCount(5);  // one whole star, and B prices only the first
    // A price of 0 means that there is nothing left to buy, not that the part is free; without
    // that distinction the hero could be raised at no cost.
    EXPECT_EQ(hero->PriceStarPart(), 0);
    EXPECT_FALSE(Heroes().CanUpgradePartsStar(hero.get()));
    Heroes().TryUpgradePartsStar(hero.get());
    EXPECT_EQ(hero->StarPartsCount(), 5);
    EXPECT_EQ(Inventory().Count(Token("token_b")), 10);
}

TEST_F(HeroesManagerTest, PowerAndIncomeFollowLevelAndStarParts) {
    // A hero not owned is rated as a new one: the base power of 100, and level 1 as it is shown.
    EXPECT_DOUBLE_EQ(Heroes().GetPower(Hero("hero_a")), 100) << "a hero not owned";
    EXPECT_DOUBLE_EQ(Heroes().GetLevel(Hero("hero_a")), 1);
    Inventory().TryAdd(Token("token_a"), 25, "Test");
    const auto hero = Owned("hero_a");
    hero->SetLevel(2);
    hero->SetStarPartsCount(1);
    // 100 + 10 * 2 + 20 * 1 = 140. The next power matches one more star part at the same level, 20
    // more. The income factor counts stored level 2 as 3: 1 + 0.5 * 3 = 2.5.
    EXPECT_DOUBLE_EQ(hero->Power(), 140);
    EXPECT_DOUBLE_EQ(hero->NextPower(), 160);
    EXPECT_DOUBLE_EQ(hero->FactorIncome(), 2.5);
    TakeErrors();  // the queued reveal
}

TEST_F(HeroesManagerTest, TheBadgeRulesAnswerForTheGivenHeroOrForAnyOwnedOne) {
    auto level = std::make_shared<UpgradeLevelHeroCondition>();
    auto first = std::make_shared<FirstOpenHeroCondition>();
    auto collects = std::make_shared<CollectsHeroesCondition>();
    auto stars = std::make_shared<UpgradePartsStarHeroCondition>();
    auto hasA = std::make_shared<HasHeroCondition>();
    // Set before the injection below, as it would be in a condition read from content.
    hasA->itemConfig = Hero("hero_a");
    Inject(level);
    Inject(first);
    Inject(collects);
    Inject(stars);
    Inject(hasA);
    int calls = 0;
    // Declared after the counter and so destroyed before it; the callback given with this group
    // refers to that counter.
    CompositeDisposable group;
    level->AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_FALSE(level->IsValid()) << "no hero";
    EXPECT_FALSE(first->IsValid());
    EXPECT_FALSE(collects->IsValid());
    EXPECT_FALSE(stars->IsValid());
    EXPECT_FALSE(hasA->IsValid());
    // One token is far from the 25 that open a hero, but it is enough for this condition.
    Inventory().TryAdd(Token("token_b"), 1, "Test");
    EXPECT_TRUE(collects->IsValid()) << "a first token";

    Inventory().TryAdd(Token("token_a"), 25, "Test");
    // The first level costs 10 + 10 * 0 = 10, so this balance is just enough.
    SetCash(10);
    EXPECT_TRUE(level->IsValid());
    // With no argument the condition asks about any owned hero; with a config in the list it asks
    // about that hero alone.
    EXPECT_TRUE(level->IsValid({Hero("hero_a")}));
    EXPECT_FALSE(level->IsValid({Hero("hero_b")})) << "a hero not owned";
    EXPECT_GT(calls, 0) << "the wallet's change";
    EXPECT_TRUE(hasA->IsValid());
    EXPECT_FALSE(stars->IsValid()) << "every token went into unlocking";
    Inventory().TryAdd(Token("token_a"), 5, "Test");
    EXPECT_TRUE(stars->IsValid({Hero("hero_a")})) << "five more buy a star part";
    EXPECT_FALSE(stars->IsValid({Hero("hero_b")}));
    EXPECT_TRUE(first->IsValid({Hero("hero_a")}));
    // Marks hero A as seen. It is the only hero owned, so the question for any hero turns false as
    // well.
    Heroes().CheckFirstOpen(Hero("hero_a"));
    EXPECT_FALSE(first->IsValid());
    TakeErrors();  // the queued reveal
}

}  // namespace
}  // namespace cr
