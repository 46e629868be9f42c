#include "app/sheets/sheet_config.h"

#include "app/sheets/online_config_base.h"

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

DESCRIBE(OnlineConfigSettings) {
    FIELD(OnlineConfigs);
    FIELD(isAutoValid);
    FIELD(IsNeedUpdate);
}

}  // namespace cr
