#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace cr {

// Brings the sheets of the game's document from the sheet service into content/sheets/, where the game reads them.
// The document and its sheets are described in content/configs/sheets.jsonc; with no WebServiceURL there, nothing
// is fetched.
struct SheetRefresher {
    std::filesystem::path ContentFolder = "content";
    // Fetches every sheet, changed or not.
    bool Force = false;
    // By SheetName; all when empty.
    std::vector<std::string> Sheets;

    // Writes each sheet that the service has anew, if it reads as a sheet, and says so on `out`. Gives the number of
    // sheets that failed.
    int Run(std::ostream& out) const;
};

}  // namespace cr
