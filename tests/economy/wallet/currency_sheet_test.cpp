/*
 * Fills a config from a CSV sheet and checks how cells become currencies. The config names its
 * sheet and its row ID, and each described field names a column and the converter that reads it.
 */
#include "app/sheets/online_config_base.h"
#include "economy/wallet/currency_amount_converter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"
#include "support/engine_test.h"

namespace cr {
namespace {

class SheetPrices : public OnlineConfigBase {
    REFLECTED(SheetPrices, OnlineConfigBase)

public:
    CurrencyAmount SkipFrom;
    std::vector<const CurrencyConfig*> PriceTypes;
};
DESCRIBE(SheetPrices) {
    // The name given is only the start of the headings: the amount is read from
    // SkipFromCurrencyType and SkipFromCurrencyValue.
    FIELD(SkipFrom).Column("SkipFrom").Converter<CurrencyAmount::CurrencyAmountConverter>();
    FIELD(PriceTypes).Column("Price").Converter<CurrencyConverter>();
}

using CurrencySheetTest = EngineTest;

TEST_F(CurrencySheetTest, CellsNameCurrenciesByGuidUnderTheColumnOfTheirField) {
    LoadContent({{"configs/sheet_prices.jsonc", R"({ "$assets": {
                    "book": { "$type": "TableConfig" },
                    "prices": { "$type": "SheetConfig", "TableConfig": "book", "SheetName": "Prices" },
                    "cash": { "$type": "CurrencyConfig", "Guid": "Cash" },
                    "gems": { "$type": "CurrencyConfig", "Guid": "Gems" },
                    "bar": { "$type": "SheetPrices", "OnlineConfigSheet": "prices", "OnlineConfigId": "Bar" } } })"},
                 {"sheets/Prices.csv",
                  "ID,SkipFromCurrencyType,SkipFromCurrencyValue,PriceCurrencyType\n"
                  "Bar,Gems,\"12,5\",Cash\n"
                  ",,,Retired\n"
                  ",,,Gems\n"}});
    const auto& bar = GameContent().Get<SheetPrices>("bar");
    const auto* cash = &GameContent().Get<CurrencyConfig>("cash");
    const auto* gems = &GameContent().Get<CurrencyConfig>("gems");
    EXPECT_EQ(bar.SkipFrom.Type, gems);
    // The cell is written "12,5", quoted because its decimal sign is a comma.
    EXPECT_EQ(bar.SkipFrom.Value, 12.5);
    // The rows with an empty ID continue Bar's, so the list is read from Cash, Retired and Gems.
    EXPECT_THAT(bar.PriceTypes, testing::ElementsAre(cash, gems)) << "a currency that no config has is dropped";
}

}  // namespace
}  // namespace cr
