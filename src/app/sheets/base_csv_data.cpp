/*
 * Fills an object's column-bound fields from one group of rows, guided by the field list of its
 * reflected type. Each field is looked up by column name and parsed by Table::GetPrimitiveValue,
 * either once from the first cell or once per cell for a list. A failure is logged and the loop
 * goes on with the next field.
 */
#include "app/sheets/base_csv_data.h"

#include "app/sheets/table.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/types/value_type.h"

namespace cr {
namespace {

// Names a type for the error message in Read. Lists recurse into their element, so a list of
// integers reads "list of whole number".
std::string KindName(const ValueType& type) {
    switch (type.GetKind()) {
        case ValueType::Kind::Bool:
            return "flag";
        case ValueType::Kind::Integer:
            return "whole number";
        case ValueType::Kind::Float:
            return "number";
        case ValueType::Kind::String:
            return "text";
        case ValueType::Kind::Enum:
            return "enumeration";
        case ValueType::Kind::List:
            return "list of " + KindName(type.Cast<ListType>().Element());
        default:
            return "value";
    }
}

}  // namespace

DESCRIBE(BaseCsvData) {}

void BaseCsvData::Read(const RowGroup& group) {
    void* self = AddressOf(*this);
    for (const Field& field : GetType().Fields()) {
        if (!field.HasColumn) {
            continue;
        }
        const auto column = group.find(field.ColumnName);
        if (column == group.end()) {
            Log::Error("Cant find '" + field.ColumnName + "' key for field '" + field.Name + "'");
            continue;
        }
        const std::vector<CsvCell>& cells = column->second;
        // A blank first cell leaves the field as it was, and this holds for lists too, whatever
        // the later rows contain.
        if (cells.empty() || IsEmptyCell(cells[0])) {
            continue;
        }
        // Caught per field, so one bad cell does not keep the remaining fields from being read.
        try {
            if (field.Value->GetKind() == ValueType::Kind::List) {
                const auto& list = field.Value->Cast<ListType>();
                // The list gets one element per row, blank cells included, and its former length
                // is lost. If the second of three cells fails, the list still has three elements
                // and the first is already written.
                list.Resize(field.In(self), cells.size());
                for (size_t i = 0; i < cells.size(); ++i) {
                    Table::GetPrimitiveValue(list.Element(), cells[i], list.At(field.In(self), i));
                }
            } else {
                Require(field.Value->IsLeaf(), "Only plain values can be read");
                Table::GetPrimitiveValue(*field.Value, cells[0], field.In(self));
            }
        } catch (const std::exception& error) {
            std::vector<std::string> texts;
            for (const CsvCell& cell : cells) {
                texts.push_back(cell.value_or(""));
            }
            // The cells were found not to be empty above, so texts[0] exists.
            Log::Error(error.what());
            Log::Error(Format("Cant parse field '{0}' with key '{1}' value of '{2}' to type '{3}'", field.Name,
                              field.ColumnName,
                              field.Value->GetKind() == ValueType::Kind::List ? JoinText(texts, ", ") : texts[0],
                              KindName(*field.Value)));
        }
    }
}

}  // namespace cr
