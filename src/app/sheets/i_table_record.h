#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/object.h"

namespace cr {

// A record filled from a group of sheet rows: a sheet-fed config, a row of one of its tables, or a converter.
class ITableRecord {
public:
    virtual ~ITableRecord() = default;

    // Runs after every column-bound field of the record has been written. A record rebuilds derived data here.
    virtual void CompleteLoad() = 0;

    // For CompleteLoad: whether two columns that go in parallel have as many values. When they differ it logs
    // "Cant parce BusinessLevelConfig: CurrencyType.Length != CurrencyValue.Length".
    static bool HasParallelColumns(const Object& record, std::string_view first, size_t firstLength,
                                   std::string_view second, size_t secondLength);
};

}  // namespace cr
