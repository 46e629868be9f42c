/*
 * Describes C++ types at run time, so that code holding only an address can read, write, copy and
 * walk a value. ValueTypeOf has PickValueType choose the fitting class at compile time and keeps
 * one object of it for each type. Containers fetch the description of their elements through
 * ValueTypeOf only when asked, so types can nest, and a record may hold a list of its own kind.
 * The void pointers are cast without a check: each must point to the very type that the
 * description was made for.
 */
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/types/value_type.h"

// Maps each C++ type that a FIELD may have to its ValueType. Only ValueTypeOf and the enum names are for general use.

namespace cr {

template <class T>
const ValueType& ValueTypeOf();

struct EnumEntry {
    int Value;
    std::string_view Name;
};

namespace detail {

constexpr int FirstEnumValue = -1;
constexpr int EnumValueCount = 50;

// The compiler writes the template arguments into this text, which is where the enumerators' names
// come from. It has static storage, so views into it stay valid.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}
std::vector<EnumEntry> ParseEnumEntries(std::string_view spelling);
int ReadEnum(const Json& json, std::span<const EnumEntry> entries);
int64_t ReadInteger(const Json& json, int64_t min, int64_t max);

}  // namespace detail

// The named values of an enum class, from -1 to 48, as the compiler spells them.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    // Parsed once for each enum, on first use. Index runs from 0 to 49 and is shifted to -1 to 48.
    // An enumerator of 64 is therefore not found: EnumName gives "64" for it, and JSON has to use
    // the number.
    static const auto entries = []<int... Index>(std::integer_sequence<int, Index...>) {
        return detail::ParseEnumEntries(detail::SpellValues<static_cast<E>(Index + detail::FirstEnumValue)...>());
    }(std::make_integer_sequence<int, detail::EnumValueCount>());
    return entries;
}

// The value's name, or its number if it has none.
template <class E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.Value == static_cast<int>(value)) {
            return std::string(entry.Name);
        }
    }
    return std::to_string(static_cast<int>(value));
}

namespace detail {

#define CR_LEAF(T)                             \
    void FromJson(const Json& json, T& value); \
    Json ToJson(const T& value);
// These must be declared before the templates below: for built-in types such as float, a template
// finds only the overloads already visible where it is defined.
CR_LEAF(bool)
CR_LEAF(float)
CR_LEAF(double)
CR_LEAF(std::string)
CR_LEAF(Vec2)
CR_LEAF(Vec3)
CR_LEAF(Vec4)
CR_LEAF(Quat)
CR_LEAF(Color)
CR_LEAF(DateTime)
CR_LEAF(Duration)
CR_LEAF(Json)
#undef CR_LEAF

template <class T>
concept ConvertsItself = requires(const Json& json) { T::FromJson(json); };

template <class T>
class LeafOf final : public LeafType {
public:
    // The order matters, since bool is an integral type too and has to be tested first. What fits
    // no other kind, such as a Vec3 or a Color, counts as Text.
    LeafOf()
        : LeafType(std::is_same_v<T, bool>          ? Kind::Bool
                   : std::is_integral_v<T>          ? Kind::Integer
                   : std::is_floating_point_v<T>    ? Kind::Float
                   : std::is_same_v<T, std::string> ? Kind::String
                   : std::is_enum_v<T>              ? Kind::Enum
                                                    : Kind::Text) {}

    void Read(const Json& json, void* address) const override {
        T& value = *static_cast<T*>(address);
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnum(json, EnumEntries<T>()));
        } else if constexpr (IsWhole) {
            // ReadInteger works in int64_t, so the limit of a uint64_t is lowered to INT64_MAX. A
            // uint8_t keeps its own range of 0 to 255.
            constexpr auto max = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), max));
        } else if constexpr (ConvertsItself<T>) {
            value = T::FromJson(json);
        } else {
            FromJson(json, value);
        }
    }
    Json Write(const void* address) const override {
        const T& value = *static_cast<const T*>(address);
        if constexpr (std::is_enum_v<T> || IsWhole) {
            return static_cast<int64_t>(value);
        } else if constexpr (ConvertsItself<T>) {
            return value.ToJson();
        } else {
            return ToJson(value);
        }
    }
    void Copy(const void* from, void* to) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }

private:
    static constexpr bool IsWhole = std::is_integral_v<T> && !std::is_same_v<T, bool>;
};

template <class T>
class RecordOf final : public RecordType {
public:
    const Type& Class() const override { return T::StaticType(); }
    Object* AsObject([[maybe_unused]] void* value) const override {
        if constexpr (std::is_base_of_v<Object, T>) {
            // Cast to T first and only then converted to Object, so that the address is right even
            // where Object does not lie at the start of T.
            return static_cast<T*>(value);
        } else {
            return nullptr;
        }
    }
};

template <class List>
class ListOf final : public ListType {
public:
    ListOf() : ListType(false) {}

    const ValueType& Element() const override { return ValueTypeOf<typename List::value_type>(); }
    size_t Size(const void* list) const override { return static_cast<const List*>(list)->size(); }
    void Resize(void* list, size_t size) const override { static_cast<List*>(list)->resize(size); }
    // The address has to be taken anew after a Resize, since a growing vector moves its elements.
    void* At(void* list, size_t index) const override { return &(*static_cast<List*>(list))[index]; }
};

// Presents an optional as a list of at most one element. Any size above zero means one value, and
// a value already there is kept. At ignores its index and needs a value to be present.
template <class T>
class OptionalOf final : public ListType {
public:
    OptionalOf() : ListType(true) {}

    const ValueType& Element() const override { return ValueTypeOf<T>(); }
    size_t Size(const void* list) const override { return static_cast<const std::optional<T>*>(list)->has_value(); }
    void Resize(void* list, size_t size) const override {
        auto& optional = *static_cast<std::optional<T>*>(list);
        if (size == 0) {
            optional.reset();
        } else if (!optional) {
            optional.emplace();
        }
    }
    void* At(void* list, size_t) const override { return &**static_cast<std::optional<T>*>(list); }
};

template <class Map>
class MapOf final : public MapType {
public:
    const ValueType& Key() const override { return ValueTypeOf<typename Map::key_type>(); }
    const ValueType* Mapped() const override {
        if constexpr (IsSet) {
            return nullptr;
        } else {
            return &ValueTypeOf<typename Map::mapped_type>();
        }
    }
    bool IsStoredAsLists() const override {
        // The member's presence counts, not its value: a map that declares it as false still
        // answers true.
        return requires { Map::IsStoredAsLists; };
    }
    void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }
    // The key is filled before the map is touched, so a refused key leaves no entry behind. A key
    // that a map already has yields the address of its existing value. For a set the result is
    // null even when the key went in, so null alone does not mean refusal.
    void* Insert(void* map, const std::function<bool(void*)>& fillKey) const override {
        typename Map::key_type key{};
        if (!fillKey(&key)) {
            return nullptr;
        }
        if constexpr (IsSet) {
            static_cast<Map*>(map)->insert(key);
            return nullptr;
        } else {
            return &(*static_cast<Map*>(map))[key];
        }
    }
    // Keys are passed as const, since changing one in place would break the container's order or
    // hashing. A set has no values and passes null for them.
    void ForEach(void* map, const std::function<void(const void*, void*)>& visit) const override {
        for (auto& entry : *static_cast<Map*>(map)) {
            if constexpr (IsSet) {
                visit(&entry, nullptr);
            } else {
                visit(&entry.first, &entry.second);
            }
        }
    }

private:
    static constexpr bool IsSet = !requires { typename Map::mapped_type; };
};

// An Inline reference is a shared_ptr and takes its object through SetOwned, ignoring Set. Asset
// and Handle references do the reverse. An object that is not a T leaves the reference null
// instead of raising an error, which Fits can tell beforehand.
template <class Reference, class T, ValueType::Kind ReferenceKind>
class ReferenceOf final : public ReferenceType {
public:
    ReferenceOf() : ReferenceType(ReferenceKind) {}

    const std::type_info& Target() const override { return typeid(T); }
    bool Fits(const Object& object) const override { return object.Is<T>(); }
    Object* Get(const void* address) const override {
        const auto& reference = *static_cast<const Reference*>(address);
        return reference ? ObjectOf(&*reference) : nullptr;
    }
    void Set([[maybe_unused]] void* reference, [[maybe_unused]] Object* object) const override {
        if constexpr (ReferenceKind != Kind::Inline) {
            *static_cast<Reference*>(reference) = dynamic_cast<T*>(object);
        }
    }
    void SetOwned([[maybe_unused]] void* reference, [[maybe_unused]] std::shared_ptr<Object> object) const override {
        if constexpr (ReferenceKind == Kind::Inline) {
            *static_cast<Reference*>(reference) = std::dynamic_pointer_cast<T>(std::move(object));
        }
    }
    const Type* DeclaredClass() const override {
        if constexpr (std::is_base_of_v<Object, T>) {
            return &T::StaticType();
        } else {
            return nullptr;
        }
    }
};

// Serves only for its return type inside decltype, so the null pointers are never followed. A type
// with its own FromJson is a leaf even if it also looks like a record or a container. std::string
// can be resized too, but is kept out of the lists.
template <class T>
auto* PickValueType(T*) {
    if constexpr (ConvertsItself<T>) {
        return static_cast<LeafOf<T>*>(nullptr);
    } else if constexpr (requires { T::StaticType(); }) {
        return static_cast<RecordOf<T>*>(nullptr);
    } else if constexpr (requires { typename T::key_type; }) {
        return static_cast<MapOf<T>*>(nullptr);
    } else if constexpr (!std::is_same_v<T, std::string> && requires(T list) { list.resize(0); }) {
        return static_cast<ListOf<T>*>(nullptr);
    } else {
        return static_cast<LeafOf<T>*>(nullptr);
    }
}
// This and the overloads below win over the general T* form because they are more specialised.
// They need no body, as they are never called.
template <class T>
OptionalOf<T>* PickValueType(std::optional<T>*);
template <class T>
ReferenceOf<std::shared_ptr<T>, T, ValueType::Kind::Inline>* PickValueType(std::shared_ptr<T>*);
template <class T>
ReferenceOf<T*, T, ValueType::Kind::Asset>* PickValueType(T**);
template <class T>
ReferenceOf<Handle<T>, T, ValueType::Kind::Handle>* PickValueType(Handle<T>*);

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    static const std::remove_pointer_t<decltype(detail::PickValueType(static_cast<T*>(nullptr)))> type;
    return type;
}

}  // namespace cr
