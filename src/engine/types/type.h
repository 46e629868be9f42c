#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace cr {

class Type;
class ValueType;

// One described member of a class.
struct Field {
    std::string Name;  // as content and saves write it: without a leading underscore
    size_t Offset = 0;
    const ValueType* Value = nullptr;
    bool IsRequired = false;

    // How a sheet fills it.
    bool HasColumn = false;
    std::string ColumnName;
    std::string DelimiterColumn;
    bool IgnoresIndex = false;
    const Type& (*ConverterType)() = nullptr;

    // Content must give it. References to scene objects are required unless marked optional; nothing else is.
    Field& Required();
    Field& Optional();
    // The key to use in place of the member's name.
    Field& Named(std::string_view name);
    // A key that older saves wrote for it: still read, never written.
    Field& FormerlyNamed(std::string_view name);
    std::vector<std::string> FormerNames;

    Field& Column(std::string_view name);
    Field& Delimiter(std::string_view column);
    Field& IgnoreIndexArray();
    template <class T>
    Field& Converter() {
        ConverterType = &T::StaticType;
        return *this;
    }

    // The member inside an instance, given the address of the whole instance (see AddressOf).
    void* In(void* instance) const { return static_cast<char*>(instance) + Offset; }
    const void* In(const void* instance) const { return static_cast<const char*>(instance) + Offset; }
};

// The description of one class, which serves content, saves, sheets and copying. See reflection.h.
class Type {
public:
    using Factory = Object* (*)();
    using Method = void (*)(Object&);

    Type(const std::type_info& info, Factory factory, const Type* base, ptrdiff_t baseOffset);

    // "Window", "parts::Icon", "Wallet::PersistentData".
    const std::string& Name() const { return _name; }
    const std::type_info& Info() const { return *_info; }
    const Type* Base() const { return _base; }
    bool DerivesFrom(const Type& other) const;

    // The fields of the bases first, each in order of description.
    const std::vector<Field>& Fields() const { return _fields; }
    const Field* FindField(std::string_view name) const;
    Method FindMethod(std::string_view name) const;

    // Abstract classes and plain records cannot be created.
    bool CanCreate() const { return _factory != nullptr; }
    std::unique_ptr<Object> Create() const;

    // For DESCRIBE blocks.
    Field& AddField(std::string_view member, size_t offset, const ValueType& value);
    void AddMethod(std::string_view name, Method method);
    // Makes every content file with this extension (".svg"), or in this top folder ("models/"), an asset of this class.
    void LoadedFrom(std::string_view extension);

    // Every described class in order of name, and those called so: the exact name first, then by its last part.
    static const std::vector<const Type*>& All();
    static const std::vector<const Type*>& Named(std::string_view name);
    static const Type* ForExtension(std::string_view extension);
    static bool Register(const Type& (*describe)());

private:
    const std::type_info* _info;
    std::string _name;
    Factory _factory;
    const Type* _base;
    std::vector<Field> _fields;
    std::vector<std::pair<std::string, Method>> _methods;
    std::vector<std::string> _extensions;
};

// The address of the whole instance, from which field offsets count.
inline void* AddressOf(Object& object) {
    return dynamic_cast<void*>(&object);
}
inline const void* AddressOf(const Object& object) {
    return dynamic_cast<const void*>(&object);
}

}  // namespace cr
