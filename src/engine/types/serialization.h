#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/types/reflection.h"

namespace cr {

// Fills described values from JSON. This base reads stored data: it skips unknown fields, leaves absent ones alone,
// and throws ContentError for a wrong kind or an unknown or unfitting "$type".
class JsonReader {
public:
    virtual ~JsonReader() = default;

    void ReadValue(const Json& json, const ValueType& type, void* value);
    void ReadRecord(const Json& json, const Type& type, void* instance);

protected:
    // The asset that a text stands for. Null leaves the reference empty and drops an entry keyed by it.
    virtual Object* ResolveAsset(const Json& json, const ReferenceType& type) = 0;
    virtual Object* ResolveHandle(const Json& json, const ReferenceType& type);
    // The class name inside a "$type" text.
    virtual std::string ClassNameOf(const std::string& typeText) { return typeText; }

    // A new object of the class that the data names, or else of the declared one, with its fields still unread.
    std::unique_ptr<Object> CreateObject(const Json& json, const ReferenceType& type);
    void ReadObject(const Json& json, Object& object);
    void ReadMapLists(const Json* keys, const Json* values, const MapType& type, void* map);

    // The most entries that one list or map takes; those past it are left out and counted to OnEntriesLeftOut.
    virtual size_t MaxEntries() const { return std::numeric_limits<size_t>::max(); }
    virtual void OnEntriesLeftOut(const Json&, size_t) {}
    virtual void OnUnknownField(const Json::Member&, const Type&) {}
    virtual void OnAbsentField(const Json&, const Type&, const Field&, void*) {}
    virtual void OnObjectRead(Object&, const Json&) {}

private:
    void ReadList(const Json& json, const ListType& type, void* list);
    void ReadMap(const Json& json, const MapType& type, void* map);
    bool ReadKey(const Json& json, const ValueType& type, void* key);
    void ReadReference(const Json& json, const ReferenceType& type, void* reference);
};

// Turns described values into JSON: fields in order, and "$type" first where an inline object's class is not the
// declared one.
class JsonWriter {
public:
    virtual ~JsonWriter() = default;

    Json WriteValue(const ValueType& type, const void* value);
    Json WriteRecord(const Type& type, const void* instance);

protected:
    virtual Json WriteAsset(const Object& asset) = 0;
    virtual std::string TypeText(const Type& type) { return type.Name(); }

private:
    Json WriteMap(const MapType& type, const void* map);
    Json WriteInline(const ReferenceType& type, const Object& object);
};

// Copies the described fields of one instance to another. Inline objects are copied too, and handles go through
// `remap` if there is one.
using HandleRemap = std::function<Object*(Object*)>;
void CopyFields(const Type& type, const void* from, void* to, const HandleRemap& remap = {});

// A new object of the same class, with its fields at their defaults.
std::unique_ptr<Object> CreateLike(const Object& original);
// A new object of the same class with the same described fields.
std::unique_ptr<Object> CloneObject(const Object& original, const HandleRemap& remap = {});

template <class T>
std::shared_ptr<T> Clone(const T& original) {
    return std::dynamic_pointer_cast<T>(std::shared_ptr<Object>(CloneObject(*ObjectOf(&original))));
}

}  // namespace cr
