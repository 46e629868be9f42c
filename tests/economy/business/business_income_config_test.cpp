/*
 * Checks that the income and passive income parts of a business take their values from a table
 * sheet. The JSON declares the parts empty and ties each business to its rows by OnlineConfigId,
 * the CSV text supplies the rows, and LoadContent brings the two together before the test reads
 * the parts.
 */
#include "economy/business/income/business_income_config.h"

#include "economy/business/config/business_config.h"
#include "economy/business/passive_income/business_passive_income_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "support/engine_test.h"

namespace cr {
namespace {

// A mill that needs ice and wood by level and also accrues coins and gems while idle, and a stand that needs
// nothing. The currencies come after the businesses, as content may order them.
const char* const IncomeSheetContent = R"({ "$assets": {
    "test_book": { "$type": "TableConfig" },
    "test_sheet": { "$type": "SheetConfig", "TableConfig": "test_book", "SheetName": "TestIncome" },
    "test_mill": { "$type": "BusinessConfig", "Id": "TestMill", "OnlineConfigSheet": "test_sheet",
        "OnlineConfigId": "TestMill",
        "Parts": [ { "$type": "BusinessIncomeConfig" }, { "$type": "BusinessPassiveIncomeConfig" } ] },
    "test_stand": { "$type": "BusinessConfig", "Id": "TestStand", "OnlineConfigSheet": "test_sheet",
        "OnlineConfigId": "TestStand", "Parts": [ { "$type": "BusinessIncomeConfig" } ] },
    "test_coin": { "$type": "CurrencyConfig" },
    "test_gem": { "$type": "CurrencyConfig" },
    "test_ice": { "$type": "CurrencyConfig" },
    "test_wood": { "$type": "CurrencyConfig" } } })";

// A row has 14 columns, so blank ones still need their commas. The row without an ID continues the
// mill above it and adds a second entry to each of its lists: wood as an input and 6 gems as
// passive output. MaxTime is a single value and stands in the first row only.
const char* const IncomeSheet =
    "ID,Postfix,Name,LocalizeName,LocalizeFunction,OutputResourcesType,IncomeWorkersName,RequireCurrencyType,"
    "RequireProgressionType,RequireProgressionBaseValue,RequireProgressionDelta,MaxTime,PriceCurrencyType,PriceValue\n"
    "TestMill,,Mill,Mill,Grinds,test_coin,Millers,test_ice,ArithmeticProgression,2,2,600,test_coin,30\n"
    ",,,,,,,test_wood,ArithmeticProgression,1,0,,test_gem,6\n"
    "TestStand,,Stand,Stand,Sells,test_coin,Clerks,,,,,,,\n";

using BusinessIncomeConfigTest = EngineTest;

TEST_F(BusinessIncomeConfigTest, TheIncomePartsReadTheirColumnsFromTheBusinessRows) {
    LoadContent({{"configs/test_income_sheet.jsonc", IncomeSheetContent}, {"sheets/TestIncome.csv", IncomeSheet}});
    // Gives the address of the loaded asset, so the comparisons below show that a part points at
    // that very currency and not at a copy.
    const auto currency = [](std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); };

    const BusinessConfig& mill = GameContent().Get<BusinessConfig>("test_mill");
    const auto& income = mill.GetPart<BusinessIncomeConfig>();
    EXPECT_EQ(income.OutputResourceType, currency("test_coin"));
    EXPECT_EQ(income.WorkersName, "Millers");
    // ASSERT ends the test on a wrong size, before the indexing below could read past the end.
    ASSERT_EQ(income.RequiredResources.size(), 2);
    EXPECT_EQ(income.RequiredResources[0]->Resource, currency("test_ice"));
    // At level 1 the ice comes to 2 + 1 * 2 = 4, while the wood with its delta of 0 stays at 1.
    EXPECT_EQ(income.RequiredResources[0]->AmountAt(1), 4);
    EXPECT_EQ(income.RequiredResources[1]->Resource, currency("test_wood"));
    EXPECT_EQ(income.RequiredResources[1]->AmountAt(1), 1);

    // Both parts read the same two rows but different columns: this one takes MaxTime and the
    // Price pair, the income part the Require group.
    const auto& passive = mill.GetPart<BusinessPassiveIncomeConfig>();
    EXPECT_EQ(passive.MaximumTime, 600);
    ASSERT_EQ(passive.OutputResources.size(), 2);
    EXPECT_EQ(passive.OutputResources[0].Type, currency("test_coin"));
    EXPECT_EQ(passive.OutputResources[0].Value, 30);
    EXPECT_EQ(passive.OutputResources[1].Type, currency("test_gem"));
    EXPECT_EQ(passive.OutputResources[1].Value, 6);

    // Blank Require columns add no entry at all, rather than one without a currency.
    EXPECT_TRUE(
        GameContent().Get<BusinessConfig>("test_stand").GetPart<BusinessIncomeConfig>().RequiredResources.empty());
}

}  // namespace
}  // namespace cr
