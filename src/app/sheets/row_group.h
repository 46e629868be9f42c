#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace cr {

// One cell of a sheet. A cell that its line does not have is none, which most rules read like an empty one.
using CsvCell = std::optional<std::string>;

// A sheet's cells by [column][row].
using CsvGrid = std::vector<std::vector<CsvCell>>;

// The rows of one record: the cells of each column, one per row, under the column's name, in the header's order.
// The record's first row is row 0.
using RowGroup = OrderedMap<std::string, std::vector<CsvCell>>;

inline bool IsEmptyCell(const CsvCell& cell) {
    return !cell || cell->empty();
}

// How many rows the group has.
inline int RowCount(const RowGroup& group) {
    return group.empty() ? 0 : static_cast<int>(group.begin()->second.size());
}

}  // namespace cr
