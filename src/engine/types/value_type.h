#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/content/json.h"
#include "engine/types/type.h"

namespace cr {

// What generic code (the readers, the writer, the copier, the sheet filler) can do with a field of some C++ type.
// Switch on GetKind() and take the matching subclass with Cast.
class ValueType {
public:
    enum class Kind { Bool, Integer, Float, String, Enum, Text, Record, List, Map, Inline, Asset, Handle };

    explicit ValueType(Kind kind) : _kind(kind) {}
    virtual ~ValueType() = default;

    Kind GetKind() const { return _kind; }
    bool IsLeaf() const { return _kind <= Kind::Text; }
    template <class Subclass>
    const Subclass& Cast() const {
        return static_cast<const Subclass&>(*this);
    }

private:
    Kind _kind;
};

// A value that converts itself: flags, numbers, strings, enumerations, and (Kind::Text) vectors, colours, dates
// and every class with FromJson and ToJson. Enumerations read from a name or a number and write their number.
class LeafType : public ValueType {
public:
    using ValueType::ValueType;

    virtual void Read(const Json& json, void* value) const = 0;
    virtual Json Write(const void* value) const = 0;
    virtual void Copy(const void* from, void* to) const = 0;
};

// A described class held by value.
class RecordType : public ValueType {
public:
    RecordType() : ValueType(Kind::Record) {}

    virtual const Type& Class() const = 0;
    // Null for a plain record.
    virtual Object* AsObject(void* value) const = 0;
};

// A std::vector, or a std::optional as a list of at most one.
class ListType : public ValueType {
public:
    explicit ListType(bool isOptional) : ValueType(Kind::List), IsOptional(isOptional) {}

    const bool IsOptional;

    virtual const ValueType& Element() const = 0;
    virtual size_t Size(const void* list) const = 0;
    virtual void Resize(void* list, size_t size) const = 0;
    virtual void* At(void* list, size_t index) const = 0;
    const void* At(const void* list, size_t index) const { return At(const_cast<void*>(list), index); }
};

// A map, or a set (which has no Mapped type).
class MapType : public ValueType {
public:
    MapType() : ValueType(Kind::Map) {}

    virtual const ValueType& Key() const = 0;
    virtual const ValueType* Mapped() const = 0;
    // Written as {"keyData": [...], "valueData": [...]} (a set as {"valueData": [...]}) rather than as one object of
    // keys and values (a set as one list); both forms read.
    virtual bool IsStoredAsLists() const = 0;
    virtual void Clear(void* map) const = 0;
    // Adds the key that `fillKey` makes, unless it answers false, and gives the value under it (none in a set).
    virtual void* Insert(void* map, const std::function<bool(void* key)>& fillKey) const = 0;
    virtual void ForEach(void* map, const std::function<void(const void* key, void* mapped)>& visit) const = 0;
};

// A reference to an object: owned (Inline, a shared_ptr), to an asset (a pointer), or into a scene (a Handle).
class ReferenceType : public ValueType {
public:
    using ValueType::ValueType;

    virtual const std::type_info& Target() const = 0;
    virtual bool Fits(const Object& object) const = 0;
    virtual Object* Get(const void* reference) const = 0;
    // For assets and handles. The object must fit or be null.
    virtual void Set(void*, Object*) const {}
    // For inline objects.
    virtual void SetOwned(void*, std::shared_ptr<Object>) const {}
    // The class to create when the data names none; null for an interface.
    virtual const Type* DeclaredClass() const { return nullptr; }
};

}  // namespace cr
