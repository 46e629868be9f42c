#pragma once

#include <string>

#include "app/configs/config_base.h"
#include "app/sheets/i_table_record.h"

namespace cr {

class SheetConfig;

// The base of every config whose numbers are authored in a sheet under content/sheets/. When content loads, the
// group of rows whose "ID" cell equals OnlineConfigId fills the config's column-bound fields (docs/content.md).
//
// A config names its columns in its DESCRIBE block; fields without a Column are left to the JSON file:
//
//     DESCRIBE(BusinessConfig) {
//         FIELD(_currencyTypes).Column("PriceType");                      // one value per row: "PriceType" cells
//         FIELD(Time).Column("UpgradeTime");                              // the group's first row
//         FIELD(_levels).Column("").Delimiter("Level");                   // a record per run of rows that starts
//                                                                         // with a "Level" cell
//         FIELD(_skipCurrency).Column("SkipFrom").Converter<CurrencyConverter>();  // reads "SkipFromCurrencyType"
//         FIELD(_income).Column("Income").Converter<ProgressionConverter>();       // "IncomeProgressionType", ...
//         FIELD(Parts).Column("").IgnoreIndexArray();                     // each part reads the first row
//     }
//
// - A value field (number, flag, text, enumeration, vector, colour, date) reads its column's cell in the group's first
//   row, or in row i when it belongs to the i-th record of an array. Decimals take "." or ",".
// - A described record (a RECORD struct or an inline object) reads the columns named by the field's column followed
//   directly by its own fields' columns: a record under "Price" whose field names "CurrencyType" reads
//   "PriceCurrencyType".
// - A vector of values reads one value per row of the group and drops empty cells. A vector of records holds one
//   record per row (every one reading the first row with IgnoreIndexArray), unless it already holds records: then
//   each is filled in place. A list of assets, or of parts that only content can make, is filled only where content
//   gave it elements. With Delimiter("Level") the rows are cut into runs at every non-empty "Level" cell, and
//   each run fills one record from the "Level" column and the columns to its right.
// - Converter<T>() has a TableRecordConverter read its own columns under the field's column and give the value; on a
//   vector, one value per row, dropping the rows that give none.
// - An asset field without a converter is left as the JSON file gives it.
//
// CompleteLoad runs after the fields are written. An override of OnLoaded must call this one.
class OnlineConfigBase : public ConfigBase, public ITableRecord {
    REFLECTED(OnlineConfigBase, ConfigBase)

public:
    // The sheet that feeds this config, and the "ID" cell of its rows there.
    const SheetConfig* OnlineConfigSheet = nullptr;
    std::string OnlineConfigId;

    void CompleteLoad() override {}

    // Runs ConfigBase's part, then fills the config from its sheet. Throws ContentError when filling logged an error.
    void OnLoaded() override;
};

}  // namespace cr
