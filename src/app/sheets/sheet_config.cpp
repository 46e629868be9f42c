/*
 * Describes the sheet assets' fields to content and turns a sheet's CSV text into tables when they
 * are first asked for. The path comes from the sheet's name, the manager's parser cuts the text
 * into row groups, and each group is moved into a Table that later calls share.
 */
#include "app/sheets/sheet_config.h"

#include "app/sheets/online_config_base.h"
#include "app/sheets/online_config_manager.h"
#include "app/sheets/table.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(TableConfig) {
    FIELD(AppName);
    FIELD(BalanceVersion);
    FIELD(WebServiceURL);
    FIELD(Key);
}

DESCRIBE(SheetConfig) {
    FIELD(TableConfig);
    FIELD(SheetName).Required();
    FIELD(LastUpdateDate);
    FIELD(ForceUpdate);
    FIELD(FirstRowNumber);
}

std::string SheetConfig::FilePath() const {
    return "sheets/" + SheetName + ".csv";
}

void SheetConfig::Validate() const {
    // The name becomes a file name, here and in the refresh tool.
    Require(!SheetName.empty() && SheetName.find_first_of("/\\:") == std::string::npos && SheetName[0] != '.',
            "SheetName \"" + SheetName + "\" cannot be a file name");
}

const std::vector<Table>& SheetConfig::Tables() const {
    if (!_tables) {
        auto tables = std::make_shared<std::vector<Table>>();
        try {
            for (RowGroup& group :
                 OnlineConfigManager::ParseConfig(GameContent().ReadText(FilePath()), FirstRowNumber)) {
                tables->emplace_back(std::move(group));
            }
        } catch (const ContentError&) {
            throw;
        } catch (const Error& error) {
            throw ContentError("content/" + FilePath() + ": " + error.what());
        }
        // Set only once the whole sheet has parsed, so a sheet that throws leaves the cache empty
        // and the next call reads it again.
        _tables = std::move(tables);
    }
    return *_tables;
}

DESCRIBE(OnlineConfigSettings) {
    FIELD(OnlineConfigs);
    FIELD(isAutoValid);
    FIELD(IsNeedUpdate);
}

}  // namespace cr
