#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sheets/row_group.h"
#include "engine/types/type.h"

namespace cr {

class ListType;
template <class T>
class TableRecordConverter;

// What went wrong while filling one record: the message under each member ("BusinessLevel.Price") that failed.
using MemberErrors = OrderedMap<std::string, std::string>;
// The same for every record of a load.
using RecordErrors = std::map<const Object*, MemberErrors>;

// Pours one group of sheet rows into a record: every described field that has a Column (see online_config_base.h
// for how a config declares them). A failing field stops the record's filling there: the fields before it keep
// their new values, the rest and CompleteLoad wait for a sheet that reads.
class Table {
public:
    explicit Table(RowGroup group);

    // The group's first "ID" cell; empty when it has none.
    const std::string& ID() const { return _id; }
    const RowGroup& Group() const { return _csvItem; }

    // Fills the record, trying a second time when the first fails, and logs what failed on the second.
    void WriteRecord(Object& record, RecordErrors& errors) const;

    // One record, given as the address of an instance of `type` (and as an Object, when it is one), from the columns
    // named by `columnPrefix` followed by each field's column, in row `row` of the group. Throws at the first field
    // that fails, having put its message in `errors`.
    void GenerateRecord(const RowGroup& rowGroup, void* record, const Type& type, Object* object,
                        const std::string& columnPrefix, MemberErrors& errors, int row) const;

    // The rows cut into runs at each non-empty cell of the delimiter column; each run keeps that column and those
    // to its right.
    static std::vector<RowGroup> SplitDictionaryFromDelimiter(const RowGroup& rowGroup, const std::string& delimiter);

    // Writes a cell into a value of a plain type: a number, flag, text, enumeration, vector, colour or date. An empty
    // cell gives zero, false or the type's empty value. Throws for a cell that does not read.
    static void GetPrimitiveValue(const ValueType& type, const CsvCell& cell, void* value);

private:
    struct Place {
        const RowGroup& Group;
        const Field& Member;
        const Type& Owner;
        const std::string& Column;
        MemberErrors& Errors;
    };

    const std::vector<const Field*>& GetParseFieldMembers(const Type& type) const;
    void ProcessArray(const Place& place, void* list) const;
    void ProcessSingleElement(const Place& place, void* value, const ValueType& type, int row) const;
    void ProcessDelimitedArray(const Place& place, void* list, const ListType& type) const;
    void ProcessRecordArray(const Place& place, void* list, const ListType& type) const;
    void ProcessPrimitiveArray(const Place& place, void* list, const ListType& type) const;
    // Fills a record held by value or inline (making one where there is none), or an asset that a list refers to.
    // False for a value of any other kind.
    bool FillRecord(const RowGroup& group, void* value, const ValueType& type, const std::string& prefix,
                    MemberErrors& errors, int row) const;
    // False when the field names no converter. Else the value is converted into `value`, and `isSome` tells whether
    // it is a value rather than none.
    bool TryConvert(const Place& place, const RowGroup& group, int row, void* value, const ValueType& type,
                    bool* isSome = nullptr) const;
    bool Convert(TableRecordConverter<void>& converter, const Place& place, const RowGroup& group, int row, void* value,
                 const ValueType& type) const;
    static const CsvCell& CellAt(const RowGroup& group, const std::string& column, int row);

    RowGroup _csvItem;
    std::string _id;
    mutable std::unordered_map<const Type*, std::vector<const Field*>> _parseFieldCache;
};

}  // namespace cr
