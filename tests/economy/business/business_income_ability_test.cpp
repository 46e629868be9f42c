/*
 * Tests what one production cycle of a business earns, what it uses up and what that makes per
 * second. The businesses are built from JSON in a running game: parameters give the amount and the
 * cycle length, a separate laundry raises the factor, and the wallet shows what was paid or taken.
 * A record that an ability should find is put into the progress store before the business is
 * built, since abilities start up in the first frame that Build plays. The curves used here give
 * the base value plus the level times the delta.
 */
#include "economy/business/income/business_income_ability.h"

#include <cmath>

#include "app/saves/i_progress_manager.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_factor_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A bar that earns coins, which also count as score, and uses up ice by its level; a laundry that raises every
// business's income once its bonus has been bought; a stand whose income has no value curve.
const char* const IncomeContent = R"({ "$assets": {
    "test_score": { "$type": "CurrencyConfig" },
    "test_coin": { "$type": "CurrencyConfig", "ConvertTo": "test_score" },
    "test_ice": { "$type": "CurrencyConfig" },
    "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
    "test_cycle": { "$type": "ParameterTypeConfig", "Id": "TestCycle" },
    "test_bonus": { "$type": "ParameterTypeConfig", "Id": "TestBonus" },
    "test_place": { "$type": "InteractableConfig" },
    "test_bar": { "$type": "BusinessConfig", "Id": "TestBar", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {} ] },
        { "$type": "BusinessIncomeConfig", "OutputResourceType": "test_coin", "RequiredResources": [
            { "Resource": "test_ice", "Progression": { "$type": "ArithmeticProgression", "baseValue": 2, "delta": 2 } } ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_income", "Borders": [9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 5 } },
            { "Type": "test_cycle", "Borders": [9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 5, "delta": 0 } } ] } ] },
    "test_laundry": { "$type": "BusinessConfig", "Id": "TestLaundry", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_bonus", "Borders": [9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 0.1, "delta": 0.15 } } ] } ] },
    "test_stand": { "$type": "BusinessConfig", "Id": "TestStand", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] },
        { "$type": "BusinessIncomeConfig", "OutputResourceType": "test_coin" },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_income", "Borders": [9] },
            { "Type": "test_cycle", "Borders": [9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 5, "delta": 0 } } ] } ] } } })";

// The more text is pasted between the upgrade and the income child, so a non-empty text must be
// whole children that end with a comma, as the workers child of staffed_bar does. The config must
// define test_income and test_cycle, which the income ability names as its amount and its time.
std::string ProducerTemplate(const std::string& config, const std::string& more = "") {
    return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "parameters", "ParameterContainerAbility": {} },
        { "name": "upgrade", "BusinessUpgradeAbility": {} },)" +
           more + R"(
        { "name": "income", "BusinessIncomeAbility": { "AmountParameterType": "test_income",
                                                       "TimeParameterType": "test_cycle" } } ] })";
}

// There is a factor ability but no income ability, so the laundry earns nothing itself and acts
// through the income of other businesses.
const char* const LaundryTemplate = R"({ "Business": { "BusinessConfig": "test_laundry" }, "children": [
    { "name": "parameters", "ParameterContainerAbility": {} },
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "bonus", "BusinessIncomeFactorAbility": { "AmountParameterType": "test_bonus" } } ] })";

class BusinessIncomeAbilityTest : public GameTest {
protected:
    // bar and staffed_bar use the same config, and with it the same Id and the same record keys
    // under TestBar. They differ just in the workers child.
    BusinessIncomeAbilityTest()
        : GameTest({{"configs/test_income.jsonc", IncomeContent},
                    {"templates/test/bar.jsonc", ProducerTemplate("test_bar")},
                    {"templates/test/stand.jsonc", ProducerTemplate("test_stand")},
                    {"templates/test/staffed_bar.jsonc",
                     ProducerTemplate("test_bar", R"({ "name": "workers", "BusinessWorkersAssignAbility": {
                         "interactableType": "test_place" } },)")},
                    {"templates/test/laundry.jsonc", LaundryTemplate}}) {}

    // Its abilities are initialized in its first frame.
    Business& Build(std::string_view name) {
        Business& business = Instantiate(*GameContent().Template("test/" + std::string(name)).GetComponent<Business>());
        Play(1);
        return business;
    }
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    // The id is the Id field of the parameter type, such as TestBonus, not the asset name
    // test_bonus. The result is dereferenced at once, so the business must have a container that
    // holds this parameter.
    static Parameter& ParameterOf(const Business& business, const std::string& id) {
        return *business.GetAbility<ParameterContainerAbility>()->TryGetParameter(id);
    }
};

TEST_F(BusinessIncomeAbilityTest, ACycleEarnsTheAmountTimesOnePlusEveryBoughtBonus) {
    Business& bar = Build("bar");
    auto& income = *bar.GetAbility<BusinessIncomeAbility>();
    // The parameter is still at level 0, where its curve gives 10 + 0 * 5. Unlike a bonus, an
    // amount counts from level 0 on.
    EXPECT_EQ(income.IncomeValue(), 10);
    EXPECT_EQ(BusinessExtensions::TryGetOutputCurrencyConfig(bar), Currency("test_coin"));
    EXPECT_EQ(BusinessExtensions::TryGetOutputCurrencyAmount(bar), 10);

    Business& laundry = Build("laundry");
    EXPECT_EQ(income.Factor(), 1) << "a bonus that is not bought yet counts for nothing, whatever its curve says";
    // At level 1 the bonus curve gives 0.1 + 1 * 0.15 = 0.25, so the factor becomes 1.25 and a
    // cycle earns 10 * 1.25 = 12.5. Had the 0.1 of level 0 counted, the factor above would have
    // been 1.1.
    ParameterOf(laundry, "TestBonus").SetLevel(1);
    EXPECT_DOUBLE_EQ(income.Factor(), 1.25);
    EXPECT_DOUBLE_EQ(income.IncomeValue(), 12.5);
    // A business without an income part gives an empty result here, which a caller can tell from
    // an income of 0.
    EXPECT_FALSE(BusinessExtensions::TryGetOutputCurrencyAmount(laundry));

    // The return value is the amount credited. The score receives the same 12.5 because test_coin
    // names test_score in its ConvertTo.
    EXPECT_DOUBLE_EQ(income.CollectIncome(), 12.5);
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Currency("test_coin")), 12.5);
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Currency("test_score")), 12.5) << "down the ConvertTo chain";

    // The frame after this lets the removal take effect before the income is read; the factor then
    // falls back from 1.25 to 1.
    Destroy(&laundry.GetObject());
    Play(1);
    EXPECT_EQ(income.IncomeValue(), 10) << "a business that has gone adds nothing";
}

TEST_F(BusinessIncomeAbilityTest, ACyclePaysItsInputsByLevelOnlyWhenTheWalletHoldsThemAll) {
    // The record is stored before Build, so the bar comes up at level 1, where a cycle needs 2 + 1
    // * 2 = 4 ice. The key contains the Id TestBar, not the asset or template name.
    BusinessUpgradeAbility::PersistentData built;
    built.Level = 1;
    Service<IProgressManager>().Set("Location/Businesses/TestBar/Upgrade",
                                    std::make_shared<BusinessUpgradeAbility::PersistentData>(built));
    Business& bar = Build("bar");
    auto& income = *bar.GetAbility<BusinessIncomeAbility>();
    const CurrencyConfig* ice = Currency("test_ice");
    struct Case {
        double Held;
        bool Pays;
        double Left;
    };
    // With 3 ice the bar is one short and must leave the balance alone, 4 is exactly enough, and 9
    // leaves 5. SetCurrency replaces the balance, so the cases do not build on each other.
    for (const Case& check : {Case{3, false, 3}, Case{4, true, 0}, Case{9, true, 5}}) {
        SCOPED_TRACE(check.Held);
        Wallet().SetCurrency(ice, check.Held, true);
        // Asked before the payment, because TryReduceCurrency changes the balance that this answer
        // depends on: once 4 of 4 ice are paid, a further cycle is no longer affordable.
        EXPECT_EQ(income.CanProduce(), check.Pays);
        EXPECT_EQ(income.TryReduceCurrency(), check.Pays);
        EXPECT_EQ(Wallet().GetCurrency(ice), check.Left);
    }

    Business& stand = Build("stand");
    // With no required resources nothing can be missing, so the payment counts as made.
    EXPECT_TRUE(stand.GetAbility<BusinessIncomeAbility>()->TryReduceCurrency()) << "a business without inputs";
}

TEST_F(BusinessIncomeAbilityTest, AnIncomeWithoutAValueCurvePaysNothingRatherThanSpoilingTheBalance) {
    Business& stand = Build("stand");
    // The stand's income parameter has no ValueProgression, and the missing value shows up as NaN.
    // It needs isnan, since NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(stand.GetAbility<BusinessIncomeAbility>()->IncomeValue()));
    // Anything added to NaN stays NaN, so a single such credit would ruin the balance for good; 0
    // is paid instead.
    EXPECT_EQ(stand.GetAbility<BusinessIncomeAbility>()->CollectIncome(), 0);
    EXPECT_EQ(Wallet().GetCurrency(Currency("test_coin")), 0);
    // Exactly one error is reported over the calls above, so the missing curve is not passed over
    // in silence.
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace cr

namespace cr {
namespace {

TEST_F(BusinessIncomeAbilityTest, TheRateIsACyclesIncomeOverItsLengthForEachWorker) {
    // The staff is stored before the bar is built, under the Id that staffed_bar shares with bar,
    // so the workers ability starts with three workers.
    BusinessWorkersAssignAbility::PersistentData staff;
    staff.WorkersCount = 3;
    Service<IProgressManager>().Set("Location/Businesses/TestBar/Work",
                                    std::make_shared<BusinessWorkersAssignAbility::PersistentData>(staff));
    Business& bar = Build("staffed_bar");
    ParameterOf(Build("laundry"), "TestBonus").SetLevel(1);
    auto& income = *bar.GetAbility<BusinessIncomeAbility>();
    // One worker brings 12.5 / 5 = 2.5 a second and three bring 7.5. The laundry's factor of 1.25
    // is part of the rate; without it the result would be 6.
    EXPECT_DOUBLE_EQ(income.IncomeInSecond(), 7.5) << "12.5 a cycle of 5 s, three times";
    // The number of workers counts as 0 here, so the rate is 0 even though CollectIncome pays a
    // full cycle for the same kind of bar.
    EXPECT_EQ(Build("bar").GetAbility<BusinessIncomeAbility>()->IncomeInSecond(), 0) << "no workers ability";
}

}  // namespace
}  // namespace cr
