#pragma once

namespace cr {

// A record filled from a group of sheet rows: a sheet-fed config, a row of one of its tables, or a converter.
class ITableRecord {
public:
    virtual ~ITableRecord() = default;

    // Runs after every column-bound field of the record has been written. A record rebuilds derived data here and
    // logs an error beginning "Cant parce " and its class name when parallel columns disagree in length.
    virtual void CompleteLoad() = 0;
};

}  // namespace cr
