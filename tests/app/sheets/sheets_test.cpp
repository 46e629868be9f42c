/*
 * Follows sheet text from CSV lines to filled config objects. The readers split text into cells,
 * ParseConfig gathers rows into groups by their first cell, and a Table writes one group into a
 * record through the columns named in its DESCRIBE block. The types declared here each bring a
 * shape to fill, such as nested records, converted pointers or a list that rows cannot create. Two
 * ways of filling are compared: WriteRecord stops at a field that fails, while BaseCsvData::Read
 * logs it and goes on.
 */
#include "app/progressions/progressions.h"
#include "app/sheets/base_csv_data.h"
#include "app/sheets/converters/progression_converter.h"
#include "app/sheets/csv_reader.h"
#include "app/sheets/online_config_base.h"
#include "app/sheets/online_config_manager.h"
#include "app/sheets/sheet_config.h"
#include "support/engine_test.h"

namespace cr {
namespace {

// Cells name a grade by its identifier, as "Rare" does. A name that is not listed leaves the field
// as it was.
enum class SheetGrade { Common, Rare, Epic };

// Has no columns of its own; it is there to be found by id. The fixture identifies one currency by
// OnlineConfigId and the other by Guid, and the lookup must find both.
class SheetCurrency : public OnlineConfigBase {
    REFLECTED(SheetCurrency, OnlineConfigBase)
};
DESCRIBE(SheetCurrency) {}

// Turns a cell into a pointer to an existing config. The column name is put behind that of the
// field using the converter, so "SkipFrom" reads "SkipFromCurrencyType" and "Price" reads
// "PriceCurrencyType".
class SheetCurrencyConverter : public TableRecordConverter<const SheetCurrency*> {
    REFLECTED(SheetCurrencyConverter, TableRecordConverter<const SheetCurrency*>)

public:
    // Runs after _currencyType has been filled from the cell. The result points at the config held
    // by the content, not at a copy.
    const SheetCurrency* ConvertGeneric() override { return FindConfigById<SheetCurrency>(_currencyType); }

private:
    std::string _currencyType;
};
DESCRIBE(SheetCurrencyConverter) {
    FIELD(_currencyType).Column("CurrencyType");
}

// Used in two ways: SheetBusiness starts a new level only where the Level cell is filled,
// SheetRoute makes one for each row. Rewards is a list inside the record, so it can take cells
// from several rows.
struct SheetLevel {
    RECORD(SheetLevel)

    int Level = 0;
    double Price = 0;
    std::vector<int> Rewards;
};
DESCRIBE(SheetLevel) {
    FIELD(Level).Column("Level");
    FIELD(Price).Column("Price");
    FIELD(Rewards).Column("Reward");
}

struct SheetPart {
    RECORD(SheetPart)

    std::string Label;
};
DESCRIBE(SheetPart) {
    FIELD(Label).Column("Label");
}

// The starting values differ from what an empty cell writes. A test can thus tell a field set to 0
// or false from one that was never reached, which still holds -1 or true.
class SheetBusiness : public OnlineConfigBase {
    REFLECTED(SheetBusiness, OnlineConfigBase)

public:
    std::string Title;
    int Workers = -1;
    double Speed = -1;
    bool IsLocked = true;
    SheetGrade Grade = SheetGrade::Epic;
    std::vector<int> Bonuses;
    std::vector<SheetLevel> Levels;
    std::vector<const SheetCurrency*> PriceTypes;
    const SheetCurrency* SkipCurrency = nullptr;
    std::shared_ptr<IProgression> Income;
    std::vector<SheetPart> Parts;
    int Completed = 0;

    // Counts the calls, so tests can see that a filled config is completed once and one that
    // failed or has no rows is not.
    void CompleteLoad() override { ++Completed; }
};
// The order matters: fields are filled as listed, and the first failure ends the record. Text that
// is no number under Workers therefore leaves Speed untouched.
DESCRIBE(SheetBusiness) {
    FIELD(Title).Column("Title");
    FIELD(Workers).Column("Workers");
    FIELD(Speed).Column("Speed");
    FIELD(IsLocked).Column("Locked");
    FIELD(Grade).Column("Grade");
    FIELD(Bonuses).Column("Bonus");
    // A filled Level cell opens the next level, and the rows below it belong to that level until
    // another such cell.
    FIELD(Levels).Column("").Delimiter("Level");
    FIELD(PriceTypes).Column("Price").Converter<SheetCurrencyConverter>();
    FIELD(SkipCurrency).Column("SkipFrom").Converter<SheetCurrencyConverter>();
    FIELD(Income).Column("Income").Converter<ProgressionConverter>();
    // Elements already in the list all read the first row of the group instead of the row matching
    // their index.
    FIELD(Parts).Column("").IgnoreIndexArray();
}

// Abstract, so reading rows cannot create one; a list of these stays empty unless content fills
// it.
class SheetStop : public Object {
    REFLECTED(SheetStop, Object)

public:
    virtual int Order() const = 0;
};
DESCRIBE(SheetStop) {}

class SheetRoute : public OnlineConfigBase {
    REFLECTED(SheetRoute, OnlineConfigBase)

public:
    std::vector<SheetLevel> Stops;
    std::vector<std::shared_ptr<SheetStop>> Extras;  // only content can make them
};
DESCRIBE(SheetRoute) {
    // Without a delimiter each row of the group gives one stop.
    FIELD(Stops).Column("");
    FIELD(Extras).Column("").IgnoreIndexArray();
}

// Filled by the plain reader, and its starting values show which fields that reader left alone.
class SheetNote : public BaseCsvData {
    REFLECTED(SheetNote, BaseCsvData)

public:
    std::string Text = "kept";
    int Count = -1;
    std::vector<int> Counts;
};
DESCRIBE(SheetNote) {
    FIELD(Text).Column("Text");
    FIELD(Count).Column("Count");
    FIELD(Counts).Column("Counts");
}

// A group of rows as the reader makes it, from the header and the rows of a little sheet.
RowGroup Group(std::string_view csv) {
    return OnlineConfigManager::ParseConfig(csv, 0).at(0);
}

class SheetsTest : public EngineTest {
protected:
    // The extra configs go in after the shared ones, and the text becomes the file that the
    // "businesses" sheet is read from. Configs that refer to this sheet are filled while the
    // content loads, so a cell that cannot be read surfaces here as an exception.
    void Load(const std::string& configs, const std::string& csv) {
        LoadContent({{"configs/sheet_test.jsonc", R"({ "$assets": {
                        "book": { "$type": "TableConfig" },
                        "businesses": { "$type": "SheetConfig", "TableConfig": "book", "SheetName": "Businesses" },
                        "cash": { "$type": "SheetCurrency", "OnlineConfigId": "Cash" },
                        "gems": { "$type": "SheetCurrency", "Guid": "Gems" },)" +
                                                      configs + "} }"},
                     {"sheets/Businesses.csv", csv}});
    }
};

TEST(CsvTest, LinesSplitIntoCells) {
    // A comma ends a cell, so "a,b," has two cells and not three, but a carriage return after it
    // counts as a further, empty one. Blanks are kept. A quote hides commas only if it opens the
    // cell and is closed again. A doubled quote is no escape: the second one becomes a cell of its
    // own.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"(a,"b,c",d)", {"a", "b,c", "d"}},
        {"a,b,", {"a", "b"}},
        {"a,b,\r", {"a", "b", ""}},
        {",a,,b", {"", "a", "", "b"}},
        {"", {}},
        {" a ,b\"c", {" a ", "b\"c"}},
        {"\"open,x", {"\"open", "x"}},
        {R"("a"",b)", {"a", "\"", "b"}},
        {R"("a"")", {"a", "\""}},
    };
    for (const auto& [line, cells] : cases) {
        EXPECT_EQ(CSVReader::SplitCsvLine(line), cells) << line;
    }
    // The grid is indexed by column, then row. Here the doubled quotes are dropped from the cell
    // altogether.
    EXPECT_EQ(CSVReader::SplitCsvGrid(R"(x,"say ""hi""")")[1][0], "say hi");
}

TEST(CsvTest, TheGridIsAsWideAsItsWidestLine) {
    const CsvGrid grid = CSVReader::SplitCsvGrid("a,b,c\n1,2,3,4,5\n");
    ASSERT_EQ(grid.size(), 5);
    // Two lines give three rows, because the final line break opens an empty one. Cells that a
    // line lacks are nullopt rather than empty text, both to the right of a short line and in that
    // last row.
    ASSERT_EQ(grid[0].size(), 3);
    EXPECT_EQ(grid[4][1], "5");
    EXPECT_EQ(grid[3][0], std::nullopt);
    EXPECT_EQ(grid[0][2], std::nullopt);
}

TEST(CsvTest, TabSeparatedTextKeepsItsOwnRules) {
    EXPECT_EQ(TsvParser::SplitCsvLine("a\t\"b\tc\"\td"), (std::vector<std::string>{"a", "b\tc", "d"}));
    // Unlike the CSV grid, this one is indexed by row, trims its cells, leaves rows at their own
    // length and drops a row whose first cell is empty.
    EXPECT_EQ(TsvParser::ToGrid(" a \tb\n\tskipped\nc"), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
}

TEST_F(SheetsTest, RowsFallIntoGroupsAtEachFirstCell) {
    const std::vector<RowGroup> groups =
        OnlineConfigManager::ParseConfig("a note above the header\nID,Value\nX,1\n,2\nY,3\n", 1);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].at("Value"), (std::vector<CsvCell>{"1", "2"}));
    EXPECT_EQ(groups[1].at("Value"), (std::vector<CsvCell>{"3"}));
    EXPECT_TRUE(OnlineConfigManager::ParseConfig("ID,Value\n", 0).empty());

    // Rows before the first ID have no group to join, and a row wider than its header has cells
    // without a column. Both are refused.
    EXPECT_THROW(OnlineConfigManager::ParseConfig("ID,Value\n,1\nX,2", 0), Error);
    EXPECT_THROW(OnlineConfigManager::ParseConfig("ID,Value\nX,1,2", 0), Error);

    // Both V columns share one key. The repeat is reported on the group's first row, where its 2
    // is left out; the next row adds both 3 and 4.
    EXPECT_EQ(OnlineConfigManager::ParseConfig("ID,V,V\nX,1,2\n,3,4", 0)[0].at("V"),
              (std::vector<CsvCell>{"1", "3", "4"}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Key = V is duplicate"));
}

TEST(OnlineConfigManagerTest, AStampIsNewerWhenItCountsHigherOrCannotBeRead) {
    // Each case holds the current stamp, the next one and whether the next is newer. Stamps
    // compare as numbers. A current stamp that is missing or no number gives way to a readable
    // one, but a missing next stamp does not replace 42.
    const std::vector<std::tuple<std::optional<std::string>, std::optional<std::string>, bool>> cases{
        {"41", "42", true}, {"42", "42", false},       {"43", "42", false}, {"first", "42", true},
        {"", "42", true},   {std::nullopt, "1", true}, {"42", "", false},   {"42", std::nullopt, false},
    };
    for (const auto& [current, next, isNewer] : cases) {
        EXPECT_EQ(OnlineConfigManager::IsNewerVersion(current, next), isNewer) << current.value_or("none");
    }
}

TEST_F(SheetsTest, AConfigIsFilledFromItsRowsWhenContentLoads) {
    Load(
        R"("bar": { "$type": "SheetBusiness", "OnlineConfigSheet": "businesses", "OnlineConfigId": "Bar",
                     "Parts": [{}, {}, {}] },
            "other": { "$type": "SheetBusiness", "OnlineConfigSheet": "businesses", "OnlineConfigId": "Missing" })",
        "ID,Title,Workers,Speed,Locked,Grade,Bonus,SkipFromCurrencyType,IncomeProgressionType,"
        "IncomeProgressionBaseValue,IncomeProgressionDelta,Label,PriceCurrencyType,Level,Price,Reward\n"
        "Bar,\"The Brass Rail, upstairs\",3,\"0,25\",false,Rare,5,Gems,ArithmeticProgression,10,2.5,first,Cash,1,10,7\n"
        ",,,,,,,,,,,second,Gems,,,8\n"
        ",,,,,,7,,,,,,,2,20.5,9\n"
        ",,,,,,,,,,,,,,,\n"
        ",,,,,,,,,,,,,,,10\n"
        "Pub,The Anchor,1,1.5,true,Common,,,,,,,,,,\n");

    const auto& bar = GameContent().Get<SheetBusiness>("bar");
    EXPECT_EQ(bar.Title, "The Brass Rail, upstairs");
    EXPECT_EQ(bar.Workers, 3);
    // A decimal comma is read like a point; the cell is quoted in the sheet so that this comma
    // does not split it.
    EXPECT_EQ(bar.Speed, 0.25);
    EXPECT_FALSE(bar.IsLocked);
    EXPECT_EQ(bar.Grade, SheetGrade::Rare);
    // The list takes filled cells only: 5 from the first row, 7 from the third, and nothing for
    // the empty ones between.
    EXPECT_EQ(bar.Bonuses, (std::vector<int>{5, 7}));
    EXPECT_EQ(bar.SkipCurrency, &GameContent().Get<SheetCurrency>("gems"));
    EXPECT_EQ(bar.PriceTypes, (std::vector<const SheetCurrency*>{&GameContent().Get<SheetCurrency>("cash"),
                                                                 &GameContent().Get<SheetCurrency>("gems")}));
    ASSERT_TRUE(bar.Income);
    // The progression counts from zero: 10 + 2 * 2.5 = 15.
    EXPECT_EQ(bar.Income->GetValue(2), 15);

    // The Level cells in rows one and three open the two levels. Reward 8 in row two still goes to
    // the first, and 10 goes to the second although an entirely empty row comes before it.
    ASSERT_EQ(bar.Levels.size(), 2);
    EXPECT_EQ(bar.Levels[0].Level, 1);
    EXPECT_EQ(bar.Levels[0].Rewards, (std::vector<int>{7, 8}));
    EXPECT_EQ(bar.Levels[1].Level, 2);
    EXPECT_EQ(bar.Levels[1].Price, 20.5);
    EXPECT_EQ(bar.Levels[1].Rewards, (std::vector<int>{9, 10}));

    // The content made three parts in advance. Each reads "first", even though the second row has
    // a label of its own.
    ASSERT_EQ(bar.Parts.size(), 3);
    for (const SheetPart& part : bar.Parts) {
        EXPECT_EQ(part.Label, "first");
    }
    EXPECT_EQ(bar.Completed, 1);

    // No row carries this id. The config keeps its starting values, is not completed, and does not
    // stop the load.
    const auto& other = GameContent().Get<SheetBusiness>("other");
    EXPECT_EQ(other.Workers, -1);
    EXPECT_EQ(other.Completed, 0);
}

TEST_F(SheetsTest, EmptyAndUnreadableCellsFollowTheirTypes) {
    SheetBusiness business;
    business.Title = "kept";
    RecordErrors errors;
    Table(Group("ID,Title,Workers,Speed,Locked,Grade,Bonus,Label\nX,,,,,Legendary,,\n")).WriteRecord(business, errors);
    EXPECT_EQ(business.Title, "");
    // An empty cell does write: numbers become 0 and flags false, replacing -1 and true. The
    // unknown grade name instead leaves Epic in place, and the empty Bonus cell adds no element.
    EXPECT_EQ(business.Workers, 0);
    EXPECT_EQ(business.Speed, 0);
    EXPECT_FALSE(business.IsLocked);
    EXPECT_EQ(business.Grade, SheetGrade::Epic);
    EXPECT_TRUE(business.Bonuses.empty());
    // The sheet lacks the columns that follow, so that filling stops at the levels.
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(business.Completed, 0);
}

TEST_F(SheetsTest, AFieldThatFailsStopsTheRecordAndIsReported) {
    SheetBusiness business;
    RecordErrors errors;
    Table(Group("ID,Title,Workers,Speed\nX,Bar,three,2\n")).WriteRecord(business, errors);
    // Title comes before the failing Workers and keeps its new value; Speed comes after it and
    // still has its starting value.
    EXPECT_EQ(business.Title, "Bar");
    EXPECT_EQ(business.Speed, -1);
    EXPECT_EQ(business.Completed, 0);
    // Errors are kept per record, under the type and field name, besides being logged.
    EXPECT_THAT(errors[&business].Keys(), testing::ElementsAre("SheetBusiness.Workers"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Error on second attempt: "),
                                                   "Error in 'SheetBusiness.Workers' while parsing \"three\" is not "
                                                   "a whole number"));
}

TEST_F(SheetsTest, AConfigThatDoesNotReadStopsTheLoad) {
    // The same kind of failure as in a direct WriteRecord, but met while content loads, where it
    // becomes a ContentError.
    EXPECT_THROW(
        Load(R"("bar": { "$type": "SheetBusiness", "OnlineConfigSheet": "businesses", "OnlineConfigId": "Bar" })",
             "ID,Title,Workers\nBar,The Brass Rail,three\n"),
        ContentError);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(SheetsTest, ARecordListHoldsARecordPerRowUnlessItHoldsSomeAlready) {
    const Table table(Group("ID,Level,Price,Reward\nX,1,10,\n,2,20,\n,3,30,\n"));
    RecordErrors errors;
    SheetRoute fresh;
    table.WriteRecord(fresh, errors);
    ASSERT_EQ(fresh.Stops.size(), 3);
    EXPECT_EQ(fresh.Stops[2].Level, 3);
    EXPECT_EQ(fresh.Stops[2].Price, 30);
    EXPECT_TRUE(fresh.Extras.empty());

    SheetRoute given;
    // A list that already has elements keeps its length: the single stop is filled from the first
    // row and the other two rows are ignored. The empty list above grew to three.
    given.Stops.resize(1);
    table.WriteRecord(given, errors);
    ASSERT_EQ(given.Stops.size(), 1);
    EXPECT_EQ(given.Stops[0].Level, 1);
}

TEST_F(SheetsTest, ThePlainReaderLogsWhatItCannotReadAndGoesOn) {
    SheetNote note;
    note.Read(Group("ID,Count,Counts\nX,many,1\n,,2\n"));
    EXPECT_EQ(note.Text, "kept");
    EXPECT_EQ(note.Count, -1);
    // Reading went on after the failed Count, and the list gathered its cells from both rows.
    EXPECT_EQ(note.Counts, (std::vector<int>{1, 2}));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Cant find 'Text' key for field 'Text'", "\"many\" is not a whole number",
                                     "Cant parse field 'Count' with key 'Count' value of 'many' to type "
                                     "'whole number'"));
}

TEST_F(SheetsTest, ParallelColumnsOfDifferentLengthsAreReported) {
    const SheetBusiness business;
    // Equal lengths pass without a log entry, so the single message expected below comes from the
    // second call, with 2 against 1.
    EXPECT_TRUE(ITableRecord::HasParallelColumns(business, "CurrencyType", 2, "CurrencyValue", 2));
    EXPECT_FALSE(ITableRecord::HasParallelColumns(business, "CurrencyType", 2, "CurrencyValue", 1));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Cant parce SheetBusiness: CurrencyType.Length != CurrencyValue.Length"));
}

}  // namespace
}  // namespace cr
