// Brings the game's sheets from the sheet service into content/sheets/ (docs/content.md).

#include <iostream>

#include <CLI/CLI.hpp>

#include "sheets/sheet_refresher.h"

// Parses the command line straight into the refresher's fields, so their initial values serve as
// the defaults, then runs it with its report on standard output. After a run the exit code is 0
// when no sheet failed and 1 otherwise, also when an exception escapes Run.
int main(int argc, char** argv) {
    cr::SheetRefresher refresher;
    CLI::App app("Brings the game's sheets from the sheet service into content/sheets/");
    app.add_option("sheets", refresher.Sheets, "The sheets to bring, by SheetName; all when none are named");
    app.add_option("--content", refresher.ContentFolder, "The content folder");
    app.add_flag("--force", refresher.Force, "Bring them even when the service says they have not changed");
    CLI11_PARSE(app, argc, argv);
    try {
        return refresher.Run(std::cout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
