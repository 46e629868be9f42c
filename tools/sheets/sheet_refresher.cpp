/*
 * Runs the game's own sheet update outside the game: it loads the sheet descriptions, asks the
 * service about each chosen sheet, and fetches, checks and writes those that need it. Await makes
 * the engine's tasks blocking, so the sheets go strictly one after another. A sheet that fails is
 * reported and counted and the loop goes on, while unreadable descriptions end the run with 1.
 */
#include "sheets/sheet_refresher.h"

#include <thread>

#include "app/sheets/online_config_manager.h"
#include "app/sheets/sheet_config.h"
#include "app/sheets/web_service.h"
#include "engine/host/files.h"
#include "engine/host/simulated_host.h"

namespace cr {
namespace {

// Nothing else steps the engine here, so this loop drives the task forward until it ends. The
// short sleep keeps the wait from taking a whole processor core.
template <class T>
T Await(Engine& engine, const Task<T>& task) {
    while (task.IsRunning()) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.Result();
}

}  // namespace

int SheetRefresher::Run(std::ostream& out) const {
    SimulatedHost host;
    host.AllowsRequests = true;
    Engine engine(host);
    // The descriptions alone: the rest of the content is filled from the very sheets that may be broken.
    const std::filesystem::path descriptions = ContentFolder / "configs/sheets.jsonc";
    const std::optional<std::string> text = ReadFile(descriptions);
    if (!text) {
        out << descriptions.string() << " cannot be read\n";
        return 1;
    }
    engine.GetContent().AddFile("configs/sheets.jsonc", *text);
    engine.GetContent().Load();

    WebService webService;
    OnlineConfigManager manager;
    manager.ManualInit(nullptr, &webService);
    int failures = 0;
    for (SheetConfig* sheet : engine.GetContent().All<SheetConfig>()) {
        if (!Sheets.empty() && std::ranges::find(Sheets, sheet->SheetName) == Sheets.end()) {
            continue;
        }
        try {
            // Thrown inside the try, so that a missing address counts as this sheet's failure and
            // the others still get their turn.
            if (!sheet->TableConfig || sheet->TableConfig->WebServiceURL.empty()) {
                throw Error("its document has no WebServiceURL");
            }
            // The service's answer alone decides unless the sheet itself forces its update.
            sheet->ForceUpdate = sheet->ForceUpdate || Force;
            if (!Await(engine, manager.CheckNeedUpdateTable(sheet, Force))) {
                out << sheet->SheetName << ": unchanged\n";
                continue;
            }
            const std::optional<std::string> csv = Await(engine, manager.UpdateTable(sheet));
            if (!csv) {
                throw Error("the sheet service gave nothing");
            }
            // Parsed only as a check, with the result dropped. It must stay ahead of ReplaceFile:
            // an exception here skips the write and leaves the old file as it was.
            OnlineConfigManager::ParseConfig(*csv, sheet->FirstRowNumber);
            ReplaceFile(ContentFolder / sheet->FilePath(), *csv);
            out << sheet->SheetName << ": written, stamp " << sheet->LastUpdateDate << "\n";
        } catch (const std::exception& error) {
            out << sheet->SheetName << ": " << error.what() << "\n";
            ++failures;
        }
    }
    return failures;
}

}  // namespace cr
