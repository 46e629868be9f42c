#pragma once

#include "app/sheets/row_group.h"
#include "engine/types/reflection.h"

namespace cr {

// A plainer way to read one group of rows: a class derived from this one reads its column-bound fields of plain
// types, and lists of them, from the first row (a list from all its rows). It knows no prefixes, records or
// converters; what it cannot read is logged and left.
class BaseCsvData : public Object {
    REFLECTED(BaseCsvData, Object)

public:
    void Read(const RowGroup& group);
};

}  // namespace cr
