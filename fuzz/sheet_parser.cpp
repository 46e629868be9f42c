// Feeds any bytes to the sheet parser: comma- and tab-separated grids and their lines.
//     build/fuzz/fuzz_sheet_parser -max_total_time=600 corpus/

#include <cstdint>
#include <string_view>

#include "app/sheets/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        cr::CSVReader::SplitCsvGrid(text);
        cr::CSVReader::SplitCsvLine(text);
        cr::TsvParser::ToGrid(text);
        cr::TsvParser::SplitCsvGrid(text);
    } catch (const cr::Error&) {
    }
    return 0;
}
