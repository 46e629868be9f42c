/*
 * Checks how a hero from the inventory affects a business: it raises the income of a bar and opens
 * places in a shop. Tokens added to the inventory unlock the hero, the appointment ability notices
 * that it is owned, and the income and places abilities take their figures from its level. Levels
 * are stored from 0 but count from 1 in the formulas, so a new hero already gives its first bonus.
 * Later level changes reach the abilities through the heroes manager's event, which the tests
 * raise by hand after setting a level.
 */
#include "economy/business/income/business_income_ability.h"
#include "engine/content/content.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/heroes_content.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/heroes/interactables_for_hero_ability.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A bar that earns 10 a cycle and whose hero is A, whose income factor is 1 + 0.5 for each shown level.
std::map<std::string, std::string> AppointmentContent() {
    // The added paths go in with emplace, which leaves an entry that is already there unchanged,
    // so they must not clash with those of HeroesContent.
    auto files = HeroesContent();
    // Both parameters have a delta of 0 and so stay the same at each upgrade level; what changes
    // the income in the test is the hero alone.
    files.emplace("configs/test_bar.jsonc", R"({ "$assets": {
        "test_coin": { "$type": "CurrencyConfig" },
        "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
        "test_cycle": { "$type": "ParameterTypeConfig", "Id": "TestCycle" },
        "test_bar": { "$type": "BusinessConfig", "Id": "TestBar", "Parts": [
            { "$type": "HeroAppointmentBusinessConfig", "HeroItemConfig": "hero_a" },
            { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] },
            { "$type": "BusinessIncomeConfig", "OutputResourceType": "test_coin" },
            { "$type": "BusinessParameterConfig", "Parameters": [
                { "Type": "test_income", "Borders": [9],
                  "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 0 } },
                { "Type": "test_cycle", "Borders": [9],
                  "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 5, "delta": 0 } } ] } ] } } })");
    // The income ability finds its amount and cycle time by parameter type, so these two names
    // must match the types listed in the bar's config.
    files.emplace("templates/test/bar.jsonc", R"({ "Business": { "BusinessConfig": "test_bar" }, "children": [
        { "name": "parameters", "ParameterContainerAbility": {} },
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "hero", "HeroAppointmentAbility": {} },
        { "name": "income", "BusinessIncomeAbility": { "AmountParameterType": "test_income",
                                                       "TimeParameterType": "test_cycle" } } ] })");
    // A shop whose three counters hero A opens at the shown levels 1, 2 and 4; a row that names the kind again
    // goes on with its levels.
    files.emplace("sheets/Shops.csv",
                  "ID,Name,Postfix,LocalizeName,LocalizeFunction,InteractablesType,InteractableCount,"
                  "AppointmentHeroItemId\n"
                  "TestShop,Shop,,,,test_counter,1,Hero_A\n"
                  ",,,,,test_counter,2,\n"
                  ",,,,,,4,\n");
    // The appointment part is left without a hero or counters, because here both come from the
    // sheet.
    files.emplace("configs/test_shop.jsonc", R"({ "$assets": {
        "shops_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "Shops" },
        "test_counter": { "$type": "InteractableConfig" },
        "test_shop": { "$type": "BusinessConfig", "Id": "TestShop", "OnlineConfigSheet": "shops_sheet",
                       "OnlineConfigId": "TestShop", "Parts": [ { "$type": "HeroAppointmentBusinessConfig" } ] } } })");
    files.emplace("templates/test/shop.jsonc", R"({ "Business": { "BusinessConfig": "test_shop" }, "children": [
        { "name": "hero", "HeroAppointmentAbility": {} },
        { "name": "places", "InteractablesForHeroAbility": {} } ] })");
    return files;
}

class HeroAppointmentTest : public GameTest {
protected:
    HeroAppointmentTest() : GameTest(AppointmentContent()) {}

    // Makes a bar from its template and lets the game run before handing it out, so that a test
    // reads abilities that are already at work.
    Business& Build() {
        Business& business = Instantiate(*GameContent().Template("test/bar").GetComponent<Business>());
        Play(1);
        return business;
    }
    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
    static const InventoryItemConfig* Item(std::string_view name) {
        return &GameContent().Get<InventoryItemConfig>(name);
    }

    // The owner given to AddListener for the tests' subscriptions. As a member of the fixture it
    // is destroyed before the GameTest base.
    Object _listener;
};

TEST_F(HeroAppointmentTest, TheOwnedHeroIsAppointedAtOnceAndMultipliesTheIncomeByItsLevel) {
    Business& bar = Build();
    auto& hero = *bar.GetAbility<HeroAppointmentAbility>();
    auto& income = *bar.GetAbility<BusinessIncomeAbility>();
    int appointed = 0;
    int levelChanges = 0;
    hero.OnAppointmentChangeAction.AddListener(&_listener, [&] { ++appointed; });
    hero.OnHeroLevelChangeAction.AddListener(&_listener, [&] { ++levelChanges; });
    // The bar wants a hero but has none, so the income is the plain 10 with no factor.
    EXPECT_TRUE(hero.IsNeedHero());
    EXPECT_FALSE(hero.IsAppointment());
    EXPECT_DOUBLE_EQ(income.IncomeValue(), 10);

    // 25 tokens are exactly the price of opening hero A. The notice that follows sends the
    // deferred inventory event as well, after the instant one.
    Inventory().TryAdd(Item("token_a"), 25, "Test");
    Inventory().NotifyDeferredChanges();
    EXPECT_TRUE(hero.IsAppointment());
    EXPECT_EQ(appointed, 1) << "once, though both inventory events came";
    // Stored level 0 counts as 1: the factor is 1 + 0.5 * 1 = 1.5, and 10 * 1.5 = 15.
    EXPECT_DOUBLE_EQ(income.IncomeValue(), 15);

    // Hero B goes in directly as an item, since stacks of 10 tokens never reach the 25 that would
    // open it.
    Inventory().TryAdd(Item("token_b"), 10, "Test");
    Inventory().TryAdd(Item("hero_b"), 1, "Test");
    auto heroB = InventoryManagerExtensions::GetHeroItem(Inventory(), &GameContent().Get<HeroItemConfig>("hero_b"));
    // The manager's event is shared by all heroes, so the ability has to compare the hero it is
    // given with its own.
    Service<IHeroesManager>().OnHeroLevelChanged.Invoke(heroB.get());
    EXPECT_EQ(levelChanges, 0) << "another hero's level";

    hero.HeroItem()->SetLevel(1);
    Service<IHeroesManager>().OnHeroLevelChanged.Invoke(hero.HeroItem().get());
    EXPECT_EQ(levelChanges, 1);
    // Stored level 1 counts as 2: the factor is 1 + 0.5 * 2 = 2, and 10 * 2 = 20.
    EXPECT_DOUBLE_EQ(income.IncomeValue(), 20);
    TakeErrors();  // the queued reveal, which this test has no windows for
}

TEST_F(HeroAppointmentTest, TheHerosLevelOpensThePlacesOneByOne) {
    Business& shop = Instantiate(*GameContent().Template("test/shop").GetComponent<Business>());
    Play(1);
    auto& places = *shop.GetAbility<InteractablesForHeroAbility>();
    int changes = 0;
    places.OnAmountChangeAction.AddListener(&_listener, [&] { ++changes; });
    EXPECT_TRUE(places.HasHeroLevels());
    EXPECT_EQ(places.InteractablesAmount(), 1) << "one place before the hero comes";
    // Index 5 lies beyond the three counters on purpose, to show that the lookup stays at the last
    // entry rather than reading past it.
    const std::vector<int> needed = {places.NeedLevelForInteractable(0), places.NeedLevelForInteractable(1),
                                     places.NeedLevelForInteractable(2), places.NeedLevelForInteractable(5)};
    EXPECT_EQ(needed, (std::vector<int>{1, 2, 4, 4})) << "the rows of a kind join, and the last level holds beyond";

    Inventory().TryAdd(Item("token_a"), 25, "Test");
    Inventory().NotifyDeferredChanges();
    // The hero's first level counts as 1, which opens the counter that was already open, so the
    // amount stays at 1 and no event is due.
    EXPECT_EQ(places.InteractablesAmount(), 1);
    EXPECT_EQ(changes, 0) << "a hero at the first level opens nothing more";

    // Takes the stored level, one less than the level that the counters are compared with.
    const auto raise = [&](int level) {
        places.GetAbility<HeroAppointmentAbility>()->HeroItem()->SetLevel(level);
        Service<IHeroesManager>().OnHeroLevelChanged.Invoke(
            places.GetAbility<HeroAppointmentAbility>()->HeroItem().get());
    };
    // Stored 2 counts as 3, which reaches the needs of 1 and 2 but not 4, so two places are open.
    raise(2);
    EXPECT_EQ(places.InteractablesAmount(), 2);
    // Stored 3 counts as 4 and opens the third place. Each of the two raises changed the amount,
    // hence two events.
    raise(3);
    EXPECT_EQ(places.InteractablesAmount(), 3);
    EXPECT_EQ(changes, 2) << "the last place is announced too";
    // All three places are open already, so even a much higher level leaves the amount at 3.
    raise(9);
    EXPECT_EQ(changes, 2) << "no change, no event";

    // The bar has a hero but no counters in its config, so its list is empty rather than holding a
    // default entry.
    Business& bar = Build();
    EXPECT_FALSE(bar.GetAbility<HeroAppointmentAbility>()->InteractablesCount().size());
    TakeErrors();
}

}  // namespace
}  // namespace cr
