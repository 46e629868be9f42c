/*
 * Fills a config from its sheet once its own content has loaded. OnLoaded picks the table whose ID
 * equals OnlineConfigId, lets it write the record and turns the errors logged meanwhile into one
 * ContentError.
 */
#include "app/sheets/online_config_base.h"

#include "app/sheets/sheet_config.h"
#include "app/sheets/table.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace cr {

DESCRIBE(OnlineConfigBase) {
    FIELD(OnlineConfigSheet);
    FIELD(OnlineConfigId).Column("ID");
}

void OnlineConfigBase::OnLoaded() {
    ConfigBase::OnLoaded();
    if (!OnlineConfigSheet) {
        return;
    }
    const std::vector<Table>& tables = OnlineConfigSheet->Tables();
    const auto table = std::ranges::find(tables, OnlineConfigId, &Table::ID);
    if (table == tables.end()) {
        Log::Warning(Format("{0}: content/{1} has no rows with the ID \"{2}\"", ToString(),
                            OnlineConfigSheet->FilePath(), OnlineConfigId));
        // A missing ID is only a warning: the config keeps the values it already has and loading
        // goes on.
        return;
    }
    // The filler logs what fails and goes on, as it does for the tooling; a config that did not read stops the load.
    std::vector<std::string> errors;
    {
        // The listener writes into errors by reference, and the inner block ends its life before
        // the list is examined. Any error logged during the fill counts, while warnings do not.
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.Level == LogLevel::Error) {
                errors.push_back(entry.Message);
            }
        });
        RecordErrors recordErrors;
        table->WriteRecord(*this, recordErrors);
    }
    if (!errors.empty()) {
        throw ContentError(Format("content/{0}: the rows of \"{1}\" do not fill {2}: {3}",
                                  OnlineConfigSheet->FilePath(), OnlineConfigId, ToString(), JoinText(errors, "; ")));
    }
}

}  // namespace cr
