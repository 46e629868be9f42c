/*
 * Fills objects from one group of sheet rows by walking their described fields. WriteRecord starts
 * GenerateRecord, which sends lists to the array methods and other fields to ProcessSingleElement.
 * Nested records and converters come back into GenerateRecord with the field's full column name as
 * their prefix. Failures travel up as exceptions, leaving a message at each level in one shared
 * MemberErrors, until WriteRecord stops them. The field cache is filled from const methods without
 * a lock, so one Table must not fill records on two threads at once.
 */
#include "app/sheets/table.h"

#include "app/sheets/table_record_converter.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/types/value_type.h"
#include "engine/types/value_types.h"

namespace cr {
namespace {

std::string MemberName(const Type& owner, const Field& field) {
    return owner.Name() + "." + field.Name;
}

bool HoldsRecords(const ValueType& type) {
    const ValueType::Kind kind = type.GetKind();
    return kind == ValueType::Kind::Record || kind == ValueType::Kind::Inline || kind == ValueType::Kind::Asset;
}

// Blanks around the word and its case do not matter, so " TRUE " is true, while "1" or a cell of
// blanks alone throws. GetPrimitiveValue keeps empty cells away from it.
bool ParseFlag(std::string_view text) {
    text = TrimText(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (!EqualsIgnoringCase(text, "false")) {
        throw Error(Format("\"{0}\" is neither true nor false", text));
    }
    return false;
}

// A converter for the field, not yet filled. Throws when the field names a class that is no converter.
std::unique_ptr<Object> CreateConverter(const Field& member) {
    const Type& type = member.ConverterType();
    // Checked before anything is made, because the callers use static_cast on the new object,
    // which would not notice a wrong class.
    if (!type.DerivesFrom(TableRecordConverter<>::StaticType())) {
        Log::Error("Converter type must inherit from TableRecordConverter, converterType");
        throw Error("Converter type must inherit from TableRecordConverter");
    }
    return type.Create();
}

}  // namespace

bool ITableRecord::HasParallelColumns(const Object& record, std::string_view first, size_t firstLength,
                                      std::string_view second, size_t secondLength) {
    if (firstLength == secondLength) {
        return true;
    }
    Log::Error(Format("Cant parce {0}: {1}.Length != {2}.Length", record.GetType().Name(), first, second));
    return false;
}

Table::Table(RowGroup group) : _csvItem(std::move(group)) {
    if (const auto id = _csvItem.find("ID"); id != _csvItem.end() && !id->second.empty() && id->second[0]) {
        _id = *id->second[0];
    }
}

void Table::WriteRecord(Object& record, RecordErrors& errors) const {
    MemberErrors memberErrors;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            GenerateRecord(_csvItem, AddressOf(record), record.GetType(), &record, "", memberErrors, 0);
            break;
        } catch (const std::exception& error) {
            // The first failure is silent and leads to another full pass over the fields. After
            // the second the messages are logged and nothing is thrown, so the caller can go on.
            if (attempt == 2) {
                Log::Error(
                    Format("Error on second attempt: {0} {1}", error.what(), JoinText(memberErrors.Keys(), ", ")));
                for (const auto& [member, message] : memberErrors) {
                    Log::Error(Format("Error in '{0}' while parsing {1}", member, message));
                }
            }
        }
    }
    errors[&record] = std::move(memberErrors);
}

// With the prefix "Reward", a field whose column is "Amount" reads "RewardAmount", and that full
// name becomes the prefix for whatever the field holds.
void Table::GenerateRecord(const RowGroup& rowGroup, void* record, const Type& type, Object* object,
                           const std::string& columnPrefix, MemberErrors& errors, int row) const {
    for (const Field* member : GetParseFieldMembers(type)) {
        const std::string column = columnPrefix + member->ColumnName;
        const Place place{rowGroup, *member, type, column, errors};
        try {
            if (member->Value->GetKind() == ValueType::Kind::List) {
                // A list is given no row: it works from the whole group, even when the record that
                // holds it is filled from a later row.
                ProcessArray(place, member->In(record));
            } else {
                ProcessSingleElement(place, member->In(record), *member->Value, row);
            }
        } catch (const std::exception& error) {
            // Thrown on after the note, so each enclosing record adds its own member too: a bad
            // Price inside Levels leaves one message for Price and one for Levels. A second
            // attempt overwrites the first one's message for the same member.
            errors.insert_or_assign(MemberName(type, *member), error.what());
            throw;
        }
    }
    // Reached only when no field threw, so CompleteLoad can rely on them all. A value that is no
    // Object arrives with a null object and is skipped.
    if (ITableRecord* tableRecord = object ? object->As<ITableRecord>() : nullptr) {
        tableRecord->CompleteLoad();
    }
}

const std::vector<const Field*>& Table::GetParseFieldMembers(const Type& type) const {
    // GenerateRecord may still be looping over one type's list when a nested record adds another
    // type here. That works because an unordered_map keeps its elements in place when it grows; a
    // container that moves them would leave the outer loop with a dangling reference.
    auto [cached, isNew] = _parseFieldCache.try_emplace(&type);
    if (isNew) {
        for (const Field& field : type.Fields()) {
            if (field.HasColumn) {
                cached->second.push_back(&field);
            }
        }
    }
    return cached->second;
}

// The order of the tests matters: a delimiter column wins over the rest, and a converter wins over
// the element's kind, so a list of assets with a converter takes converted values instead of
// having its assets filled.
void Table::ProcessArray(const Place& place, void* list) const {
    const auto& type = place.Member.Value->Cast<ListType>();
    if (!place.Member.DelimiterColumn.empty()) {
        ProcessDelimitedArray(place, list, type);
    } else if (!place.Member.ConverterType && HoldsRecords(type.Element())) {
        ProcessRecordArray(place, list, type);
    } else {
        ProcessPrimitiveArray(place, list, type);
    }
}

void Table::ProcessSingleElement(const Place& place, void* value, const ValueType& type, int row) const {
    if (TryConvert(place, place.Group, row, value, type)) {
        return;
    }
    switch (type.GetKind()) {
        case ValueType::Kind::Asset:
            // An asset is filled by its own sheet, if any; the field goes on referring to it.
            if (!type.Cast<ReferenceType>().Get(value)) {
                Log::Error(
                    Format("{0} reads the columns \"{1}...\" into an asset that it does not refer to. Give it one "
                           "in its content file, or name a converter for the field.",
                           MemberName(place.Owner, place.Member), place.Column));
            }
            return;
        case ValueType::Kind::Record:
        case ValueType::Kind::Inline:
            FillRecord(place.Group, value, type, place.Column, place.Errors, row);
            return;
        case ValueType::Kind::Enum: {
            // Looked up outside the try block: an unknown name is tolerated, but a missing column
            // or row still fails the field.
            const CsvCell& cell = CellAt(place.Group, place.Column, row);
            try {
                // Content's own reading: a name, names joined by "|", or a number.
                type.Cast<LeafType>().Read(Json(cell.value_or("")), value);
            } catch (const Error&) {
                // A name that the enumeration lacks leaves the field as it was.
            }
            return;
        }
        case ValueType::Kind::List:
        case ValueType::Kind::Map:
        case ValueType::Kind::Handle:
            throw Error("A field of this kind cannot be read from a sheet");
        default:
            GetPrimitiveValue(type, CellAt(place.Group, place.Column, row), value);
    }
}

void Table::ProcessDelimitedArray(const Place& place, void* list, const ListType& type) const {
    const std::vector<RowGroup> subGroups = SplitDictionaryFromDelimiter(place.Group, place.Member.DelimiterColumn);
    if (subGroups.empty()) {
        throw Error(Format("The column \"{0}\" has no rows", place.Member.DelimiterColumn));
    }
    const ValueType& element = type.Element();
    if (!place.Member.ConverterType) {
        Require(HoldsRecords(element), "An array cut at a column holds records, or values that a converter gives");
    } else {
        // Only converted lists are emptied first. Lists of records keep the elements that fit the
        // new length, so what content gave to their fields without a column stays.
        type.Resize(list, 0);
    }
    type.Resize(list, subGroups.size());
    for (size_t i = 0; i < subGroups.size(); ++i) {
        void* item = type.At(list, i);
        bool isSome = true;
        if (!TryConvert(place, subGroups[i], 0, item, element, &isSome)) {
            FillRecord(subGroups[i], item, element, place.Column, place.Errors, 0);
        }
        // A none from the first run empties the list and the other runs are not read, while a none
        // from a later run stays as an element. Without a converter isSome remains true.
        if (i == 0 && !isSome) {
            type.Resize(list, 0);
            return;
        }
    }
}

void Table::ProcessRecordArray(const Place& place, void* list, const ListType& type) const {
    // A list that holds records already keeps its length, so that the records that content gave it are filled.
    if (type.Size(list) == 0) {
        // Assets, and parts of an abstract class, are only ever given by content: with none given there is nothing
        // to fill.
        if (const ValueType::Kind kind = type.Element().GetKind(); kind != ValueType::Kind::Record) {
            const Type* declared = type.Element().Cast<ReferenceType>().DeclaredClass();
            if (kind == ValueType::Kind::Asset || !declared || !declared->CanCreate()) {
                return;
            }
        }
        type.Resize(list, RowCount(place.Group));
    }
    Require(type.Size(list) > 0, "There are no rows to fill the records from");
    for (size_t i = 0; i < type.Size(list); ++i) {
        // Record i reads row i, or row 0 when the field ignores the index. A list that kept five
        // records over a group of three rows fails at index 3 as soon as a field looks for its
        // single cell there.
        const int row = place.Member.IgnoresIndex ? 0 : static_cast<int>(i);
        FillRecord(place.Group, type.At(list, i), type.Element(), place.Column, place.Errors, row);
    }
}

void Table::ProcessPrimitiveArray(const Place& place, void* list, const ListType& type) const {
    const ValueType& element = type.Element();
    // One converter serves all rows here, unlike in TryConvert, so whatever it holds outside its
    // column fields carries over from one row to the next.
    std::unique_ptr<Object> converter = place.Member.ConverterType ? CreateConverter(place.Member) : nullptr;
    const int count = RowCount(place.Group);
    type.Resize(list, 0);
    type.Resize(list, count);
    int dropped = 0;
    for (int i = 0; i < count; ++i) {
        // Packs the values to the front. For the cells "5", "" and "7" the list starts with three
        // slots: 5 goes to slot 0, the empty cell cuts the length to two and makes dropped 1, and
        // 7 goes to slot 2 - 1 = 1.
        void* item = type.At(list, i - dropped);
        bool isSome = true;
        if (converter) {
            const int row = place.Member.IgnoresIndex ? 0 : i;
            isSome = Convert(static_cast<TableRecordConverter<>&>(*converter), place, place.Group, row, item, element);
        } else if (IsEmptyCell(CellAt(place.Group, place.Column, i))) {
            isSome = false;
        } else {
            Require(element.IsLeaf(), "An array of this kind cannot be read from a sheet");
            GetPrimitiveValue(element, CellAt(place.Group, place.Column, i), item);
        }
        if (!isSome) {
            type.Resize(list, type.Size(list) - 1);
            ++dropped;
        }
    }
}

std::vector<RowGroup> Table::SplitDictionaryFromDelimiter(const RowGroup& rowGroup, const std::string& delimiter) {
    const auto delimiterColumn = rowGroup.find(delimiter);
    if (delimiterColumn == rowGroup.end()) {
        throw Error(Format("There is no column \"{0}\"", delimiter));
    }
    std::vector<const RowGroup::value_type*> kept;
    for (auto column = delimiterColumn; column != rowGroup.end(); ++column) {
        kept.push_back(&*column);
    }
    std::vector<RowGroup> subGroups;
    const std::vector<CsvCell>& starts = delimiterColumn->second;
    for (size_t row = 0; row < starts.size(); ++row) {
        // Row 0 opens a run even when its delimiter cell is empty, so subGroups.back() below is
        // valid from the start. Delimiter cells "a", "", "b" give two runs: rows 0 to 1, and row
        // 2.
        if (row == 0 || !IsEmptyCell(starts[row])) {
            RowGroup& subGroup = subGroups.emplace_back();
            for (const auto* column : kept) {
                subGroup[column->first];
            }
        }
        for (const auto* column : kept) {
            // A column shorter than the delimiter's is padded with none cells, so all columns of a
            // run have the same number of rows.
            subGroups.back()[column->first].push_back(row < column->second.size() ? column->second[row] : CsvCell());
        }
    }
    return subGroups;
}

bool Table::FillRecord(const RowGroup& group, void* value, const ValueType& type, const std::string& prefix,
                       MemberErrors& errors, int row) const {
    switch (type.GetKind()) {
        case ValueType::Kind::Record: {
            const auto& record = type.Cast<RecordType>();
            GenerateRecord(group, value, record.Class(), record.AsObject(value), prefix, errors, row);
            return true;
        }
        case ValueType::Kind::Inline: {
            const auto& reference = type.Cast<ReferenceType>();
            Object* object = reference.Get(value);
            if (!object) {
                const Type* declared = reference.DeclaredClass();
                Require(declared && declared->CanCreate(),
                        Format("There is no {0} to fill, and none can be made", ClassName(reference.Target())));
                std::shared_ptr<Object> created = declared->Create();
                object = created.get();
                // Handed to the field before it is filled. The field then keeps the object alive
                // for the raw pointer used below, and if the fill fails, the next attempt finds
                // this object instead of making another.
                reference.SetOwned(value, std::move(created));
            }
            GenerateRecord(group, AddressOf(*object), object->GetType(), object, prefix, errors, row);
            return true;
        }
        case ValueType::Kind::Asset: {
            // Content owns its assets; a list of them that a config holds is filled in place.
            Object* asset = type.Cast<ReferenceType>().Get(value);
            Require(asset, "The list refers to no asset here, so there is nothing to fill");
            GenerateRecord(group, AddressOf(*asset), asset->GetType(), asset, prefix, errors, row);
            return true;
        }
        default:
            return false;
    }
}

bool Table::TryConvert(const Place& place, const RowGroup& group, int row, void* value, const ValueType& type,
                       bool* isSome) const {
    if (!place.Member.ConverterType) {
        return false;
    }
    const std::unique_ptr<Object> converter = CreateConverter(place.Member);
    const bool converted = Convert(static_cast<TableRecordConverter<>&>(*converter), place, group, row, value, type);
    if (isSome) {
        *isSome = converted;
    }
    return true;
}

bool Table::Convert(TableRecordConverter<>& converter, const Place& place, const RowGroup& group, int row, void* value,
                    const ValueType& type) const {
    if (!converter.CanConvert(type)) {
        throw Error(Format("{0} cannot give the value of {1}", converter.GetType().Name(),
                           MemberName(place.Owner, place.Member)));
    }
    // The converter is filled like any record, and its CompleteLoad runs before Convert. A bad
    // cell throws here, before Convert has written the target, and its message lands among the
    // record's errors.
    GenerateRecord(group, AddressOf(converter), converter.GetType(), &converter, place.Column, place.Errors, row);
    return converter.Convert(value, type);
}

void Table::GetPrimitiveValue(const ValueType& type, const CsvCell& cell, void* value) {
    Require(type.IsLeaf(), "A value of this kind cannot be read from one cell");
    const auto& leaf = type.Cast<LeafType>();
    const std::string text = cell.value_or("");
    const bool isEmpty = text.empty();
    switch (type.GetKind()) {
        case ValueType::Kind::Bool:
            leaf.Read(Json(!isEmpty && ParseFlag(text)), value);
            return;
        case ValueType::Kind::Integer: {
            const std::optional<int64_t> number = isEmpty ? 0 : ParseNumber<int64_t>(text);
            if (!number) {
                throw Error(Format("\"{0}\" is not a whole number", text));
            }
            leaf.Read(Json(*number), value);
            return;
        }
        // A comma is taken as the decimal sign, never as a thousands separator: "1,5" gives 1.5
        // and "1,000" gives 1.
        case ValueType::Kind::Float: {
            // Sheets written with a decimal comma and with a decimal point read alike.
            const std::optional<double> number = isEmpty ? 0.0 : ParseNumber<double>(ReplaceAll(text, ",", "."));
            if (!number) {
                throw Error(Format("\"{0}\" is not a number", text));
            }
            leaf.Read(Json(*number), value);
            return;
        }
        case ValueType::Kind::String:
        // Within this class enumerations get here as list elements, since single fields are read
        // in ProcessSingleElement. An unknown name is not caught here, so it fails the whole list.
        case ValueType::Kind::Enum:
            leaf.Read(Json(text), value);
            return;
        default:
            if (&type == &ValueTypeOf<DateTime>() && isEmpty) {
                *static_cast<DateTime*>(value) = DateTime::Min();
                return;
            }
            if (!isEmpty) {
                leaf.Read(Json(text), value);
                return;
            }
            try {
                // An empty cell gives the type's empty value, where it has one.
                leaf.Read(Json(), value);
            } catch (const Error&) {
            }
    }
}

// An empty cell is a normal result, but a missing column or row throws and so stops the record.
// The reference points into the group and is good only while the group stays unchanged.
const CsvCell& Table::CellAt(const RowGroup& group, const std::string& column, int row) {
    // Called for every cell of every sheet: the messages are only made when they are needed.
    const auto cells = group.find(column);
    if (cells == group.end()) {
        throw Error(Format("There is no column \"{0}\"", column));
    }
    if (row < 0 || row >= static_cast<int>(cells->second.size())) {
        throw Error(Format("The column \"{0}\" has no row {1}", column, row));
    }
    return cells->second[row];
}

}  // namespace cr
