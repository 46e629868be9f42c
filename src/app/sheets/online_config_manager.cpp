/*
 * Brings sheet text from a web service into configs. LoadSheets asks CheckNeedUpdateTable whether
 * there is anything newer and stops if not; otherwise LoadTable downloads the text, ParseConfig
 * cuts it into groups of rows, and FillConfigs matches the resulting tables to configs by ID.
 * Instances given to ManualInit take precedence over the injected ones, so it must be called
 * before the work that is to use them.
 */
#include "app/sheets/online_config_manager.h"

#include "app/configs/i_config_provider.h"
#include "app/sheets/csv_reader.h"
#include "app/sheets/online_config_base.h"
#include "app/sheets/sheet_config.h"
#include "app/sheets/web_service.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace cr {
namespace {

// Dereferences the sheet's TableConfig unchecked, so callers run RequireTable first.
std::string Query(const SheetConfig& sheet, std::string_view action) {
    const cr::TableConfig& table = *sheet.TableConfig;
    // The values go in as they are: the service expects the blanks of the version unescaped.
    return Format("{0}?appName={1}&action={2}&appVersion={3}&sheetName={4}", table.WebServiceURL, table.AppName, action,
                  Format("BalanceVersion = {0}", table.BalanceVersion), sheet.SheetName);
}

void RequireTable(const SheetConfig& sheet) {
    Require(sheet.TableConfig != nullptr, sheet.ToString() + " belongs to no TableConfig");
}

}  // namespace

Task<> OnlineConfigManager::Initialize(ProgressSink) {
    const IConfigProvider& configProvider = _manualConfigProvider ? *_manualConfigProvider : *_configProvider;
    if (configProvider.Get<OnlineConfigSettings>().IsNeedUpdate) {
        _isComplete = true;
    }
    return {};
}

// The pointers are kept, not owned, and must outlive their use here. A null one brings back the
// injected instance.
void OnlineConfigManager::ManualInit(IConfigProvider* configProvider, WebService* webService) {
    _manualConfigProvider = configProvider;
    _manualWebService = webService;
}

WebService& OnlineConfigManager::Web() {
    return _manualWebService ? *_manualWebService : *_webService;
}

// The configs vector is taken by value because the coroutine needs it after two suspensions, when
// a caller's temporary could be gone. The configs themselves must still be alive then.
Task<> OnlineConfigManager::LoadSheets(SheetConfig* sheet, std::vector<OnlineConfigBase*> configs, bool forceUpdate) {
    if (!co_await CheckNeedUpdateTable(sheet, forceUpdate)) {
        co_return;
    }
    std::vector<Table> tables = co_await LoadTable(sheet);
    FillConfigs(tables, configs);
}

Task<std::vector<Table>> OnlineConfigManager::LoadTable(const SheetConfig* sheet) {
    const std::optional<std::string> text = co_await UpdateTable(sheet);
    if (!text) {
        throw Error(Format("The sheet service gave no text for {0}", sheet->SheetName));
    }
    std::vector<Table> tables;
    for (RowGroup& group : ParseConfig(*text, sheet->FirstRowNumber)) {
        tables.emplace_back(std::move(group));
    }
    co_return tables;
}

Task<std::optional<std::string>> OnlineConfigManager::UpdateTable(const SheetConfig* sheet) {
    RequireTable(*sheet);
    return Web().Get(Query(*sheet, "GetConfigsSource"), 5);
}

Task<bool> OnlineConfigManager::CheckNeedUpdateTable(SheetConfig* sheet, bool forceUpdate) {
    RequireTable(*sheet);
    const std::string stamp = forceUpdate ? "0" : sheet->LastUpdateDate;
    const std::optional<std::string> answer =
        co_await Web().Get(Query(*sheet, "GetLastUpdateDate") + "&lastUpdateDate=" + stamp, 1);
    // ForceUpdate on the sheet accepts even a missing answer. The stored stamp then becomes empty,
    // and the next answer that is not empty counts as newer.
    if (sheet->ForceUpdate || IsNewerVersion(sheet->LastUpdateDate, answer)) {
        sheet->LastUpdateDate = answer.value_or("");
        co_return true;
    }
    co_return false;
}

void OnlineConfigManager::FillConfigs(const std::vector<Table>& tables, const std::vector<OnlineConfigBase*>& configs) {
    RecordErrors errors;
    // The first pass swallows exceptions, and the second, which runs if at least one record was
    // written, logs them. If config A throws and B succeeds, both are written again, and A is
    // reported only if it throws a second time.
    const auto pass = [&](bool isSecond) {
        bool hasWritten = false;
        for (OnlineConfigBase* config : configs) {
            try {
                const auto table = std::ranges::find(tables, config->OnlineConfigId, &Table::ID);
                if (table == tables.end()) {
                    // A config with no table of its ID keeps its values and is not an error.
                    continue;
                }
                errors[config];
                table->WriteRecord(*config, errors);
                hasWritten = true;
            } catch (const std::exception& error) {
                if (isSecond) {
                    Log::Error(std::string("Error on second attempt: ") + error.what());
                    for (const auto& [member, message] : errors[config]) {
                        Log::Error(Format("Error in '{0}' while parsing {1}", member, message));
                    }
                }
            }
        }
        return hasWritten;
    };
    if (pass(false)) {
        pass(true);
    }
}

// Stamps are compared as numbers, so "100" is newer than "99" though it sorts before it as text.
// Equal stamps are not newer, and a missing or empty next never is. With both present, a stamp
// that does not parse counts as newer, which leads to a download rather than a skipped one.
bool OnlineConfigManager::IsNewerVersion(const std::optional<std::string>& current,
                                         const std::optional<std::string>& next) {
    if (!next || next->empty()) {
        return false;
    }
    if (!current || current->empty()) {
        return true;
    }
    const std::optional<int64_t> currentStamp = ParseNumber<int64_t>(*current);
    const std::optional<int64_t> nextStamp = ParseNumber<int64_t>(*next);
    return !currentStamp || !nextStamp || *currentStamp < *nextStamp;
}

// The row at firstRowNumber, counted from zero, holds the column names; rows above it are ignored.
// A row with a first cell opens a group and one without it continues the group above. With the
// header "ID,Level" in row 0, the rows "a,1", ",2" and "b,3" give two groups, the first with the
// Level cells 1 and 2.
std::vector<RowGroup> OnlineConfigManager::ParseConfig(std::string_view csvText, int firstRowNumber) {
    // A final line feed would make an empty last row, which a group would take for one of its own.
    if (csvText.ends_with('\n')) {
        csvText.remove_suffix(1);
    }
    const CsvGrid grid = CSVReader::SplitCsvGrid(csvText);
    const int rows = grid.empty() ? 0 : static_cast<int>(grid[0].size());
    std::vector<std::string> names;
    for (const std::vector<CsvCell>& column : grid) {
        // A cell is absent where the header line is shorter than the widest line, so names can be
        // fewer than the grid's columns.
        if (firstRowNumber < rows && column[firstRowNumber]) {
            names.push_back(*column[firstRowNumber]);
        }
    }
    std::vector<RowGroup> groups;
    for (int row = firstRowNumber + 1; row < rows; ++row) {
        for (size_t x = names.size(); x < grid.size(); ++x) {
            // A cell past the last name would have no column to go to.
            Require(!grid[x][row], Format("Row {0} has more cells than the header", row + 1));
        }
        const bool isStart = !IsEmptyCell(grid[0][row]);
        Require(isStart || !groups.empty(), Format("Row {0} has no first cell, and no row above it has one", row + 1));
        if (isStart) {
            RowGroup& group = groups.emplace_back();
            for (size_t x = 0; x < names.size(); ++x) {
                if (!group.try_emplace(names[x], std::vector<CsvCell>{grid[x][row]}).second) {
                    Log::Error("Key = " + names[x] + " is duplicate");
                }
            }
        } else {
            for (size_t x = 0; x < names.size(); ++x) {
                // Blank cells are added as well, which keeps the columns of a group aligned row by
                // row.
                groups.back()[names[x]].push_back(grid[x][row]);
            }
        }
    }
    return groups;
}

}  // namespace cr
