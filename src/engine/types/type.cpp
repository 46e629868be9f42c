/*
 * Builds the descriptions of classes and finds them by name or extension. Register collects
 * describing functions, and the first call of All runs them and sorts the resulting types. Named
 * and ForExtension build their indexes from All on their own first call. These results are kept
 * for the rest of the run, so a class registered after that is not found through them. The other
 * methods fill and search the fields and methods of a single Type.
 */
#include "engine/types/type.h"

#include <map>
#include <unordered_map>

#include "engine/core/text.h"
#include "engine/types/value_type.h"

namespace cr {
namespace {

std::vector<const Type& (*)()>& Describers() {
    // A local static exists from the first call on, so Register works from static initialisers of
    // other source files, whatever order they run in.
    static std::vector<const Type& (*)()> describers;
    return describers;
}

// Hashes a name in any of its string forms, so that a lookup by a string_view makes no string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace

Field& Field::Required() {
    IsRequired = true;
    return *this;
}

Field& Field::Optional() {
    IsRequired = false;
    return *this;
}

Field& Field::Named(std::string_view name) {
    // The member's own name is replaced, so old data that used it needs FormerlyNamed as well.
    Name = name;
    return *this;
}

Field& Field::FormerlyNamed(std::string_view name) {
    FormerNames.emplace_back(name);
    return *this;
}

Field& Field::Column(std::string_view name) {
    HasColumn = true;
    ColumnName = name;
    return *this;
}

Field& Field::Delimiter(std::string_view column) {
    DelimiterColumn = column;
    return *this;
}

Field& Field::IgnoreIndexArray() {
    IgnoresIndex = true;
    return *this;
}

Type::Type(const std::type_info& info, Factory factory, const Type* base, ptrdiff_t baseOffset)
    : _info(&info), _name(ClassName(info)), _factory(factory), _base(base) {
    // Fields and methods are copied from the base, whose description must therefore be complete by
    // now. Extensions are not inherited.
    if (base) {
        _fields = base->_fields;
        _methods = base->_methods;
    }
    for (Field& field : _fields) {
        // Base offsets count from the base part. If that part starts 16 bytes into this class, a
        // base field at 8 is found at 24.
        field.Offset += baseOffset;
    }
}

bool Type::DerivesFrom(const Type& other) const {
    // Comparing addresses is enough, as StaticType keeps one Type per class. Interfaces are not in
    // this chain.
    return this == &other || (_base && _base->DerivesFrom(other));
}

const Field* Type::FindField(std::string_view name) const {
    // Current names go before former ones, so a new field may take over a key that another field
    // once had.
    auto found = std::ranges::find(_fields, name, &Field::Name);
    if (found == _fields.end()) {
        found = std::ranges::find_if(_fields, [name](const Field& field) {
            return std::ranges::find(field.FormerNames, name) != field.FormerNames.end();
        });
    }
    if (found == _fields.end() && !name.empty() && name[0] >= 'A' && name[0] <= 'Z') {
        // A private field may be written like a public one: "Size" for _size.
        found = std::ranges::find(_fields, ToLower(name.substr(0, 1)).append(name.substr(1)), &Field::Name);
    }
    return found == _fields.end() ? nullptr : &*found;
}

Type::Method Type::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find_if(_methods, [&](const auto& method) { return method.first == name; });
    return found == _methods.end() ? nullptr : found->second;
}

std::unique_ptr<Object> Type::Create() const {
    if (!_factory) {
        throw Error(_name + " is abstract or has no default constructor");
    }
    return std::unique_ptr<Object>(_factory());
}

Field& Type::AddField(std::string_view member, size_t offset, const ValueType& value) {
    // One leading underscore is dropped: _bulb is stored as "bulb". The returned reference serves
    // for chained calls such as Optional() and may dangle once another field is added.
    return _fields.emplace_back(Field{.Name = std::string(member.substr(member.starts_with('_') ? 1 : 0)),
                                      .Offset = offset,
                                      .Value = &value,
                                      .IsRequired = value.GetKind() == ValueType::Kind::Handle});
}

void Type::AddMethod(std::string_view name, Method method) {
    _methods.emplace_back(name, method);
}

void Type::LoadedFrom(std::string_view extension) {
    _extensions.emplace_back(extension);
}

const std::vector<const Type*>& Type::All() {
    static const auto types = [] {
        std::vector<const Type*> all;
        for (const auto describe : Describers()) {
            all.push_back(&describe());
        }
        // Stable, so types of equal name stay in order of registration.
        std::ranges::stable_sort(all, {}, &Type::Name);
        return all;
    }();
    return types;
}

const std::vector<const Type*>& Type::Named(std::string_view name) {
    // Asked for every object and component that content names: hashed, as a tree of names costs a load dearly.
    static const auto byName = [] {
        // The empty list put in here is what an unknown name gets, as Named returns a reference.
        std::unordered_map<std::string, std::vector<const Type*>, NameHash, std::equal_to<>> index{{"", {}}};
        for (const Type* type : All()) {
            index[type->_name].push_back(type);
        }
        // A second pass, so that exact names come first in a list. "Wallet::PersistentData" is
        // also entered under "PersistentData".
        for (const Type* type : All()) {
            if (const size_t colon = type->_name.rfind(':'); colon != std::string::npos) {
                index[type->_name.substr(colon + 1)].push_back(type);
            }
        }
        return index;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? byName.find("")->second : found->second;
}

const Type* Type::ForExtension(std::string_view extension) {
    // Asked twice for every content file.
    static const auto byExtension = [] {
        std::map<std::string, const Type*, std::less<>> index;
        for (const Type* type : All()) {
            for (const std::string& own : type->_extensions) {
                // The first entry stays, so if two classes claim one extension, the one earlier in
                // All() gets it.
                index.emplace(own, type);
            }
        }
        return index;
    }();
    const auto found = byExtension.find(extension);
    return found == byExtension.end() ? nullptr : found->second;
}

bool Type::Register(const Type& (*describe)()) {
    // Just the function is kept; the class is described when its StaticType is first called.
    Describers().push_back(describe);
    return true;
}

}  // namespace cr
