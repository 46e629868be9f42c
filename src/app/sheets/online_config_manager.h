#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sheets/i_online_config_manager.h"
#include "app/sheets/row_group.h"
#include "app/sheets/table.h"
#include "app/startup/i_initializable.h"
#include "engine/services/injected.h"

namespace cr {

class IConfigProvider;
class OnlineConfigBase;
class SheetConfig;
class WebService;

// Reads sheets into row groups, and brings them from the sheet service for the refresh tool (tools/sheets). The game
// itself fills its configs from content/sheets/ when content loads and never goes online for them.
class OnlineConfigManager : public Object, public IOnlineConfigManager, public IInitializableAsync {
public:
    DisposableAction<>& OnlineConfigsLoadedAction() override { return _onlineConfigsLoadedAction; }
    bool IsComplete() const override { return _isComplete; }

    // Marks the configs complete when the settings ask for it; nothing is fetched.
    Task<> Initialize(ProgressSink progress) override;
    // The services to use where there is no container.
    void ManualInit(IConfigProvider* configProvider, WebService* webService);

    // Fills the configs from the sheet's rows when the service has a newer sheet (or forceUpdate is set), going over
    // them twice. Logs what fails and goes on.
    Task<> LoadSheets(SheetConfig* sheet, std::vector<OnlineConfigBase*> configs, bool forceUpdate);
    // The sheet from the service, a Table for each group of rows. Fails when the service gave nothing.
    Task<std::vector<Table>> LoadTable(const SheetConfig* sheet);
    // The sheet's text from the service, with five attempts; none when they all failed.
    Task<std::optional<std::string>> UpdateTable(const SheetConfig* sheet);
    // Asks the service for the sheet's stamp and keeps it in LastUpdateDate when it is newer. True when the sheet is
    // to be fetched: it is newer, or the sheet forces its update.
    Task<bool> CheckNeedUpdateTable(SheetConfig* sheet, bool forceUpdate);

    // Fills each config that a table's ID names, and a second time when any was. Logs what fails and goes on.
    static void FillConfigs(const std::vector<Table>& tables, const std::vector<OnlineConfigBase*>& configs);

    // Whether a stamp is newer than the current one. A stamp that is not a whole number counts as newer.
    static bool IsNewerVersion(const std::optional<std::string>& current, const std::optional<std::string>& next);
    // The groups of rows below the header row firstRowNumber. A group starts at each row whose first cell is not
    // empty. Throws for rows that belong to no group or that are wider than the header.
    static std::vector<RowGroup> ParseConfig(std::string_view csvText, int firstRowNumber);

private:
    WebService& Web();

    DisposableAction<> _onlineConfigsLoadedAction;
    bool _isComplete = false;
    Injected<IConfigProvider> _configProvider;
    Injected<WebService> _webService;
    IConfigProvider* _manualConfigProvider = nullptr;
    WebService* _manualWebService = nullptr;
};

}  // namespace cr
