#include "app/sheets/csv_reader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"

namespace cr {
namespace {

bool EndsCell(char c, char separator) {
    return c == separator || c == '\r' || c == '\n';
}

// The end of the quoted cell that opens at `start`, or npos. Its text is a run of characters that are no quote or are
// a pair of quotes; the closing quote is the first that can end it, the longest run being tried first. With
// `pairedQuotes` off any character but the closing quote counts.
size_t QuotedCellEnd(std::string_view line, size_t start, bool pairedQuotes) {
    std::vector<size_t> ends;  // after each unit of the run
    size_t at = start + 1;
    while (at < line.size()) {
        if (line[at] != '"') {
            ++at;
        } else if (pairedQuotes && at + 1 < line.size() && line[at + 1] == '"') {
            at += 2;
        } else if (!pairedQuotes) {
            ++at;
        } else {
            break;
        }
        ends.push_back(at);
    }
    for (size_t unit = ends.size(); unit > 0; --unit) {
        if (ends[unit - 1] < line.size() && line[ends[unit - 1]] == '"') {
            return ends[unit - 1];
        }
    }
    return std::string_view::npos;
}

std::vector<std::string> SplitLine(std::string_view line, char separator, bool pairedQuotes) {
    std::vector<std::string> cells;
    size_t at = 0;
    while (at < line.size()) {
        if (EndsCell(line[at], separator)) {
            // An empty cell. It takes its separator along; before a line break it takes nothing, and the next cell is
            // looked for one character on.
            cells.emplace_back();
            ++at;
            continue;
        }
        size_t end = std::string_view::npos;
        if (line[at] == '"') {
            end = QuotedCellEnd(line, at, pairedQuotes);
        }
        size_t next = 0;
        if (end != std::string_view::npos) {
            cells.emplace_back(line.substr(at + 1, end - at - 1));
            next = end + 1;
        } else {
            end = at;
            while (end < line.size() && !EndsCell(line[end], separator)) {
                ++end;
            }
            cells.emplace_back(line.substr(at, end - at));
            next = end;
        }
        at = next < line.size() && line[next] == separator ? next + 1 : next;
    }
    return cells;
}

CsvGrid SplitGrid(std::string_view text, char separator, bool pairedQuotes) {
    std::vector<std::vector<std::string>> lines;
    size_t width = 0;
    for (const std::string& line : SplitText(text, '\n')) {
        width = std::max(width, lines.emplace_back(SplitLine(line, separator, pairedQuotes)).size());
    }
    CsvGrid grid(width, std::vector<CsvCell>(lines.size()));
    for (size_t y = 0; y < lines.size(); ++y) {
        for (size_t x = 0; x < lines[y].size(); ++x) {
            grid[x][y] = ReplaceAll(lines[y][x], "\"\"", "");
        }
    }
    return grid;
}

}  // namespace

DESCRIBE(CSVReader) {
    FIELD(_csvFile);
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    return SplitGrid(csvText, ',', true);
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    return SplitLine(line, ',', true);
}

void CSVReader::OnFirstFrame() {
    const CsvGrid grid = SplitCsvGrid(GameContent().ReadText(_csvFile));
    const size_t rows = grid.empty() ? 0 : grid[0].size();
    Log::Info("size = " + std::to_string(grid.size()) + "," + std::to_string(rows));
    std::string text;
    for (size_t y = 0; y < rows; ++y) {
        for (const std::vector<CsvCell>& column : grid) {
            text += column[y].value_or("") + "|";
        }
        text += "\n";
    }
    Log::Info(text);
}

std::vector<std::vector<std::string>> TsvParser::ToGrid(std::string_view data) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : SplitText(data, '\n')) {
        std::vector<std::string> cells;
        for (const std::string& cell : SplitText(line, '\t')) {
            cells.emplace_back(TrimText(cell));
        }
        if (!cells[0].empty()) {
            rows.push_back(std::move(cells));
        }
    }
    return rows;
}

CsvGrid TsvParser::SplitCsvGrid(std::string_view text) {
    return SplitGrid(text, '\t', false);
}

std::vector<std::string> TsvParser::SplitCsvLine(std::string_view line) {
    return SplitLine(line, '\t', false);
}

}  // namespace cr
