#include "economy/business/income/business_income_ability.h"
#include "engine/content/content.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/heroes_content.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A bar that earns 10 a cycle and whose hero is A, whose income factor is 1 + 0.5 for each shown level.
std::map<std::string, std::string> AppointmentContent() {
    auto files = HeroesContent();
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
    files.emplace("templates/test/bar.jsonc", R"({ "Business": { "BusinessConfig": "test_bar" }, "children": [
        { "name": "parameters", "ParameterContainerAbility": {} },
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "hero", "HeroAppointmentAbility": {} },
        { "name": "income", "BusinessIncomeAbility": { "AmountParameterType": "test_income",
                                                       "TimeParameterType": "test_cycle" } } ] })");
    return files;
}

class HeroAppointmentTest : public GameTest {
protected:
    HeroAppointmentTest() : GameTest(AppointmentContent()) {}

    Business& Build() {
        Business& business = Instantiate(*GameContent().Template("test/bar").GetComponent<Business>());
        Play(1);
        return business;
    }
    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
    static const InventoryItemConfig* Item(std::string_view name) {
        return &GameContent().Get<InventoryItemConfig>(name);
    }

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
    EXPECT_TRUE(hero.IsNeedHero());
    EXPECT_FALSE(hero.IsAppointment());
    EXPECT_DOUBLE_EQ(income.IncomeValue(), 10);

    Inventory().TryAdd(Item("token_a"), 25, "Test");
    Inventory().NotifyDeferredChanges();
    EXPECT_TRUE(hero.IsAppointment());
    EXPECT_EQ(appointed, 1) << "once, though both inventory events came";
    EXPECT_DOUBLE_EQ(income.IncomeValue(), 15);

    Inventory().TryAdd(Item("token_b"), 10, "Test");
    Inventory().TryAdd(Item("hero_b"), 1, "Test");
    auto heroB = InventoryManagerExtensions::GetHeroItem(Inventory(), &GameContent().Get<HeroItemConfig>("hero_b"));
    Service<IHeroesManager>().OnHeroLevelChanged.Invoke(heroB.get());
    EXPECT_EQ(levelChanges, 0) << "another hero's level";

    hero.HeroItem()->SetLevel(1);
    Service<IHeroesManager>().OnHeroLevelChanged.Invoke(hero.HeroItem().get());
    EXPECT_EQ(levelChanges, 1);
    EXPECT_DOUBLE_EQ(income.IncomeValue(), 20);
    TakeErrors();  // the queued reveal, which this test has no windows for
}

}  // namespace
}  // namespace cr
