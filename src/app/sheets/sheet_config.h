#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace cr {

class OnlineConfigBase;
class Table;

// A spreadsheet document at the sheet service. The refresh tool reads it; the game itself never goes online for it.
class TableConfig : public Asset {
    REFLECTED(TableConfig, Asset)

public:
    std::string AppName;        // the game's name at the sheet service
    int BalanceVersion = 0;     // the version of the balance that the game expects
    std::string WebServiceURL;  // the sheet service; empty as shipped
    std::string Key;            // the document's key
};

// One sheet of a document, authored as content/sheets/<SheetName>.csv. Its header is row FirstRowNumber.
class SheetConfig : public Asset {
    REFLECTED(SheetConfig, Asset)

public:
    const cr::TableConfig* TableConfig = nullptr;
    std::string SheetName;
    std::string LastUpdateDate;  // the stamp the sheet service gave last, a whole number in text form
    bool ForceUpdate = false;    // fetch it even when its stamp has not changed
    int FirstRowNumber = 0;

    // The path of its CSV file below content/.
    std::string FilePath() const;
    // Its groups of rows, read from content on first use and kept until the game ends. Throws ContentError for a
    // sheet that does not read.
    const std::vector<Table>& Tables() const;

    void Validate() const override;

private:
    mutable std::shared_ptr<std::vector<Table>> _tables;
};

// The list of configs that the sheets feed, for the refresh tool.
class OnlineConfigSettings : public Asset {
    REFLECTED(OnlineConfigSettings, Asset)

public:
    std::vector<const OnlineConfigBase*> OnlineConfigs;
    bool isAutoValid = true;
    bool IsNeedUpdate = false;
};

}  // namespace cr
