#pragma once

#include <memory>
#include <string_view>

#include "app/sheets/i_table_record.h"
#include "engine/content/asset.h"
#include "engine/types/reflection.h"

namespace cr {

template <class T = void>
class TableRecordConverter;

// Turns cells into the value of one field. A converter is a record: its own column-bound fields are read first, under
// the column of the field that names it (`Field::Converter<T>()`), then Convert writes the value. A converter of
// currencies that binds "CurrencyType", named by a field with the column "SkipFrom", reads "SkipFromCurrencyType".
template <>
class TableRecordConverter<void> : public Object, public ITableRecord {
    REFLECTED(TableRecordConverter<void>, Object)

public:
    // Whether it can write a field of this type.
    virtual bool CanConvert(const ValueType& type) const = 0;
    // Writes the value into `field`, of a type that CanConvert accepts. False when the value is none (a null
    // reference), which is written too.
    virtual bool Convert(void* field, const ValueType& type) = 0;

    void CompleteLoad() override {}
};

// A converter to T. ConvertGeneric gives none as a null pointer; any other T is always a value.
//
//     class CurrencyConverter : public TableRecordConverter<const CurrencyConfig*> {
//         REFLECTED(CurrencyConverter, TableRecordConverter<const CurrencyConfig*>)
//     public:
//         const CurrencyConfig* ConvertGeneric() override { return FindConfigById<CurrencyConfig>(_currencyType); }
//     private:
//         std::string _currencyType;  // FIELD(_currencyType).Column("CurrencyType");
//     };
template <class T>
class TableRecordConverter : public TableRecordConverter<> {
    REFLECTED_TEMPLATE(TableRecordConverter, TableRecordConverter<>) {}

public:
    virtual T ConvertGeneric() = 0;

    // A field of type T, or a reference of the same kind that the value may fit (a pointer to a base class).
    bool CanConvert(const ValueType& type) const override {
        if constexpr (IsReference) {
            return &type == &ValueTypeOf<T>() || type.GetKind() == ValueTypeOf<T>().GetKind();
        } else {
            return &type == &ValueTypeOf<T>();
        }
    }

    bool Convert(void* field, const ValueType& type) override {
        T value = ConvertGeneric();
        if constexpr (IsReference) {
            const bool isSome = value != nullptr;
            if (&type == &ValueTypeOf<T>()) {
                *static_cast<T*>(field) = std::move(value);
                return isSome;
            }
            const auto& reference = type.Cast<ReferenceType>();
            Object* object = isSome ? ObjectOf(&*value) : nullptr;
            Require(!object || reference.Fits(*object), object ? object->ToString() + " does not fit the field" : "");
            if constexpr (std::is_pointer_v<T>) {
                reference.Set(field, object);
            } else {
                reference.SetOwned(field, std::shared_ptr<Object>(value, object));
            }
            return isSome;
        } else {
            *static_cast<T*>(field) = std::move(value);
            return true;
        }
    }

private:
    static constexpr bool IsReference = std::is_pointer_v<T> || requires(T value) { value.use_count(); };
};

// The first loaded config that fits and answers to the text of a cell: by its OnlineConfigId, else by its Guid or
// its asset name. Null when none does, or the text is empty.
const Asset* FindConfigById(std::string_view id, const std::type_info& type, bool (*fits)(const Asset&));
template <class T>
const T* FindConfigById(std::string_view id) {
    const Asset* asset = FindConfigById(id, typeid(T), [](const Asset& candidate) { return candidate.Is<T>(); });
    return static_cast<const T*>(asset);
}

}  // namespace cr
