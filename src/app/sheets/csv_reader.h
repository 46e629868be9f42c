#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/sheets/row_group.h"
#include "engine/scene/component.h"

namespace cr {

// Splits comma-separated text into cells. As a component it writes the grid of one content file to the log, so that
// an author can see how a sheet is read.
//
// A cell is quoted ("b,c") or plain. Two commas in a row give an empty cell, a leading comma an empty first cell, a
// trailing comma nothing, and a line that ends in a carriage return one more empty cell. Pairs of quotes vanish.
class CSVReader : public Component {
    REFLECTED(CSVReader, Component)

public:
    // One row for each line feed and one after the last, as wide as the widest line.
    static CsvGrid SplitCsvGrid(std::string_view csvText);
    // The cells of one line, quotes still doubled.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

private:
    void OnFirstFrame() override;

    std::string _csvFile;  // below content/: "sheets/Businesses.csv"
};

// The same for tab-separated text. Nothing in the game uses it.
class TsvParser {
public:
    // The rows whose first cell is not empty, split at tabs, cells trimmed.
    static std::vector<std::vector<std::string>> ToGrid(std::string_view data);
    static CsvGrid SplitCsvGrid(std::string_view text);
    static std::vector<std::string> SplitCsvLine(std::string_view line);
};

}  // namespace cr
