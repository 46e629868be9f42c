/*
 * Moves described values between memory, JSON and other instances by walking their ValueType
 * trees. Reader, writer and copier share one pattern: a dispatcher picks the kind, records go
 * field by field through their Type, containers recurse into their elements, and leaves convert
 * themselves. Inline objects are made through Type's factories and then handled as records of
 * their own class, with offsets counted from AddressOf. Subclasses of the reader and writer decide
 * how assets and type names appear, and the reader's hooks tell them what was unknown, absent or
 * finished.
 */
#include "engine/types/serialization.h"

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace cr {
namespace {

using Kind = ValueType::Kind;

// Both addresses must hold a live value of the C++ type that `type` describes: lists and maps in
// `to` are resized or cleared in place, not built.
void CopyValue(const ValueType& type, const void* from, void* to, const HandleRemap& remap) {
    switch (type.GetKind()) {
        case Kind::Record:
            return CopyFields(type.Cast<RecordType>().Class(), from, to, remap);
        case Kind::List: {
            const auto& list = type.Cast<ListType>();
            list.Resize(to, list.Size(from));
            for (size_t i = 0; i < list.Size(from); ++i) {
                CopyValue(list.Element(), list.At(from, i), list.At(to, i), remap);
            }
            return;
        }
        case Kind::Map: {
            const auto& map = type.Cast<MapType>();
            // Without this, entries that the source lacks would stay in the target.
            map.Clear(to);
            return map.ForEach(const_cast<void*>(from), [&](const void* key, void* mapped) {
                // The key is filled before it enters the map, since its place there depends on its
                // value.
                void* copy = map.Insert(to, [&](void* newKey) {
                    CopyValue(map.Key(), key, newKey, remap);
                    return true;
                });
                if (copy) {
                    CopyValue(*map.Mapped(), mapped, copy, remap);
                }
            });
        }
        case Kind::Inline: {
            const auto& reference = type.Cast<ReferenceType>();
            const Object* original = reference.Get(from);
            // Two references that share one object in the original get separate clones here, so
            // sharing is not kept.
            return reference.SetOwned(to, original ? CloneObject(*original, remap) : nullptr);
        }
        case Kind::Asset:
        case Kind::Handle: {
            const auto& reference = type.Cast<ReferenceType>();
            Object* target = reference.Get(from);
            // Assets stay shared between original and copy. `remap` also receives the null of an
            // empty handle, so it must accept one.
            return reference.Set(to, remap && type.GetKind() == Kind::Handle ? remap(target) : target);
        }
        default:
            return type.Cast<LeafType>().Copy(from, to);
    }
}

}  // namespace

void JsonReader::ReadValue(const Json& json, const ValueType& type, void* value) {
    if (type.IsLeaf()) {
        type.Cast<LeafType>().Read(json, value);
    } else if (type.GetKind() == Kind::List) {
        ReadList(json, type.Cast<ListType>(), value);
    } else if (type.GetKind() == Kind::Map) {
        ReadMap(json, type.Cast<MapType>(), value);
    } else if (type.GetKind() != Kind::Record) {
        ReadReference(json, type.Cast<ReferenceType>(), value);
    } else if (!json.IsNull()) {
        // A null leaves a record as it was and skips OnObjectRead, whereas a null list or map is
        // emptied.
        const auto& record = type.Cast<RecordType>();
        ReadRecord(json, record.Class(), value);
        if (Object* object = record.AsObject(value)) {
            OnObjectRead(*object, json);
        }
    }
}

void JsonReader::ReadRecord(const Json& json, const Type& type, void* instance) {
    // A record that wraps one list reads from the bare list too.
    if (json.IsArray() && type.Fields().size() == 1 && type.Fields()[0].Name == "List") {
        // So [1, 2] reads like {"List": [1, 2]}, but without passing through the hooks for unknown
        // and absent fields.
        ReadValue(json, *type.Fields()[0].Value, type.Fields()[0].In(instance));
        return;
    }
    // Members are first sorted into one slot per field, so that fields are filled in order of
    // description whatever the order in the data. If a field is given twice, or under both its
    // current and a former name, the later member takes the slot.
    std::vector<const Json*> values(type.Fields().size());
    for (const Json::Member& member : json.AsObject()) {
        if (const Field* field = type.FindField(member.first)) {
            // FindField points into Fields(), so the difference of the two pointers is the field's
            // index.
            values[field - type.Fields().data()] = &member.second;
        } else if (member.first != "$type") {
            OnUnknownField(member, type);
        }
    }
    for (const Field& field : type.Fields()) {
        const Json* value = values[&field - type.Fields().data()];
        if (value) {
            ReadValue(*value, *field.Value, field.In(instance));
        } else {
            OnAbsentField(json, type, field, field.In(instance));
        }
    }
}

void JsonReader::ReadObject(const Json& json, Object& object) {
    // A bare string names just the class, as CreateObject accepts. An empty object takes its place
    // here, so that all fields go to OnAbsentField, while OnObjectRead still gets the string.
    ReadRecord(json.IsString() ? Json(Json::Members{}).PlacedLike(json) : json, object.GetType(), AddressOf(object));
    OnObjectRead(object, json);
}

void JsonReader::ReadList(const Json& json, const ListType& type, void* list) {
    // Emptied first so that elements start afresh; otherwise fields absent from the data would
    // keep the values of the old elements.
    type.Resize(list, 0);
    if (json.IsNull()) {
        return;
    }
    // The items may be wrapped as {"$values": [...]}. For an optional the whole JSON is the one
    // item: 5 gives a list of one, and null has already given an empty one.
    const Json* values = json.Find("$values");
    std::span<const Json> items =
        type.IsOptional ? std::span(&json, 1) : std::span<const Json>((values ? *values : json).AsArray());
    // With 10 items and a limit of 8, 2 are reported and the first 8 are read.
    if (items.size() > MaxEntries()) {
        OnEntriesLeftOut(json, items.size() - MaxEntries());
        items = items.first(MaxEntries());
    }
    type.Resize(list, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        ReadValue(items[i], type.Element(), type.At(list, i));
    }
}

void JsonReader::ReadMap(const Json& json, const MapType& type, void* map) {
    type.Clear(map);
    if (json.IsNull()) {
        return;
    }
    // A map needs both lists to count as this form, so one that merely has a key called
    // "valueData" still reads as an object of keys and values. A set passes its one list as both
    // keys and values.
    if (const Json* values = json.Find("valueData"); values && (!type.Mapped() || json.Find("keyData"))) {
        ReadMapLists(type.Mapped() ? json.Find("keyData") : values, values, type, map);
        return;
    }
    const size_t count = type.Mapped() ? json.AsObject().size() : json.AsArray().size();
    if (count > MaxEntries()) {
        OnEntriesLeftOut(json, count - MaxEntries());
    }
    if (!type.Mapped()) {
        for (const Json& item : std::span(json.AsArray()).first(std::min(count, MaxEntries()))) {
            type.Insert(map, [&](void* key) { return ReadKey(item, type.Key(), key); });
        }
        return;
    }
    for (const auto& [text, value] : std::span(json.AsObject()).first(std::min(count, MaxEntries()))) {
        // Keys of a JSON object are text, so for an integer key "12" becomes the number 12. Text
        // that does not parse goes on unchanged, for the key's own type to judge.
        const auto number = type.Key().GetKind() == Kind::Integer ? ParseNumber<int64_t>(text) : std::nullopt;
        Json key = number ? Json(*number) : Json(text);
        key.PlacedLike(value);
        // Null means that the key was dropped, and its value is then not read.
        if (void* mapped = type.Insert(map, [&](void* newKey) { return ReadKey(key, type.Key(), newKey); })) {
            ReadValue(value, *type.Mapped(), mapped);
        }
    }
}

void JsonReader::ReadMapLists(const Json* keys, const Json* values, const MapType& type, void* map) {
    const auto& keyItems = keys->AsArray();
    const auto& valueItems = values->AsArray();
    // The longer list's tail is left out, as an editor shows it while the two are being filled; a later repeat of a
    // key takes the place of the earlier one.
    const size_t count = std::min({keyItems.size(), valueItems.size(), MaxEntries()});
    // With 3 keys and 2 values, 2 entries are read. In a set Insert gives no mapped value, so
    // nothing is read beyond the key.
    for (size_t i = 0; i < count; ++i) {
        if (keyItems[i].IsNull()) {
            keyItems[i].Fail("a key cannot be null");
        }
        void* mapped = type.Insert(map, [&](void* key) { return ReadKey(keyItems[i], type.Key(), key); });
        if (mapped) {
            ReadValue(valueItems[i], *type.Mapped(), mapped);
        }
    }
}

bool JsonReader::ReadKey(const Json& json, const ValueType& type, void* key) {
    ReadValue(json, type, key);
    // False makes Insert drop the entry. Otherwise entries whose assets resolve to null would all
    // meet under the same null key.
    return type.GetKind() != Kind::Asset || type.Cast<ReferenceType>().Get(key);
}

void JsonReader::ReadReference(const Json& json, const ReferenceType& type, void* reference) {
    if (type.GetKind() == Kind::Inline) {
        std::shared_ptr<Object> object = json.IsNull() ? nullptr : CreateObject(json, type);
        if (object) {
            ReadObject(json, *object);
        }
        // Attached after it is filled, so a failure while reading leaves the reference with the
        // object it had.
        type.SetOwned(reference, std::move(object));
    } else if (json.IsNull()) {
        type.Set(reference, nullptr);
    } else {
        type.Set(reference, type.GetKind() == Kind::Asset ? ResolveAsset(json, type) : ResolveHandle(json, type));
    }
}

std::unique_ptr<Object> JsonReader::CreateObject(const Json& json, const ReferenceType& type) {
    const Json* typeText = json.IsString() ? &json : json.Find("$type");
    if (!typeText) {
        const Type* declared = type.DeclaredClass();
        // Without a "$type" just the target class itself will do, and it must be one that can be
        // created.
        if (!declared || !declared->CanCreate() || declared->Info() != type.Target()) {
            json.Fail(Format("expected an object with the \"$type\" of a {0}", ClassName(type.Target())));
        }
        return declared->Create();
    }
    const std::string name = ClassNameOf(typeText->AsString());
    // Several classes may answer to one name, so they are tried in the order of Type::Named. Fits
    // needs an instance, so a candidate that does not fit is created and thrown away.
    for (const Type* candidate : Type::Named(name)) {
        std::unique_ptr<Object> object = candidate->CanCreate() ? candidate->Create() : nullptr;
        if (object && type.Fits(*object)) {
            return object;
        }
    }
    typeText->Fail(Format("expected a class of {0}, not \"{1}\"", ClassName(type.Target()), name));
}

Object* JsonReader::ResolveHandle(const Json& json, const ReferenceType&) {
    json.Fail("a scene object cannot be named here");
}

Json JsonWriter::WriteValue(const ValueType& type, const void* value) {
    switch (type.GetKind()) {
        case Kind::Record:
            return WriteRecord(type.Cast<RecordType>().Class(), value);
        case Kind::List: {
            const auto& list = type.Cast<ListType>();
            Json::Array items;
            for (size_t i = 0; i < list.Size(value); ++i) {
                items.push_back(WriteValue(list.Element(), list.At(value, i)));
            }
            // Mirrors ReadList: an optional is written bare, as null when empty and as the value
            // itself when set.
            return !list.IsOptional ? Json(std::move(items)) : items.empty() ? Json() : items.front();
        }
        case Kind::Map:
            return WriteMap(type.Cast<MapType>(), value);
        case Kind::Inline:
        case Kind::Asset: {
            const auto& reference = type.Cast<ReferenceType>();
            const Object* target = reference.Get(value);
            if (!target) {
                return {};
            }
            return type.GetKind() == Kind::Asset ? WriteAsset(*target) : WriteInline(reference, *target);
        }
        case Kind::Handle:
            // Thrown for an empty handle too, so a record with a handle field cannot go through
            // this writer.
            throw Error("A reference to a scene object cannot be written");
        default:
            return type.Cast<LeafType>().Write(value);
    }
}

Json JsonWriter::WriteRecord(const Type& type, const void* instance) {
    Json::Members members;
    for (const Field& field : type.Fields()) {
        members.emplace_back(field.Name, WriteValue(*field.Value, field.In(instance)));
    }
    return members;
}

Json JsonWriter::WriteMap(const MapType& type, const void* map) {
    Json::Array keys;
    Json::Members members;
    // This pass makes the keys into text for the object form: the integer 7 becomes "7", which
    // ReadMap parses back. A set has no mapped values, so its keys are collected in their own
    // form.
    type.ForEach(const_cast<void*>(map), [&](const void* address, void* mapped) {
        const Json key = WriteValue(type.Key(), address);
        if (mapped) {
            members.emplace_back(key.IsString() ? key.AsString() : key.Dump(), WriteValue(*type.Mapped(), mapped));
        } else {
            keys.push_back(key);
        }
    });
    if (type.IsStoredAsLists()) {
        Json::Array values;
        if (type.Mapped()) {
            for (auto& [key, value] : members) {
                values.push_back(std::move(value));
            }
            keys.clear();
            // The keys in `members` are text by now, so a second visit writes them in their own
            // form, 7 and not "7". Keys and values pair up by index, which relies on both visits
            // going through the unchanged map in the same order.
            type.ForEach(const_cast<void*>(map),
                         [&](const void* address, void*) { keys.push_back(WriteValue(type.Key(), address)); });
            return Json(Json::Members{{"keyData", Json(std::move(keys))}, {"valueData", Json(std::move(values))}});
        }
        return Json(Json::Members{{"valueData", Json(std::move(keys))}});
    }
    return type.Mapped() ? Json(std::move(members)) : Json(std::move(keys));
}

Json JsonWriter::WriteInline(const ReferenceType& type, const Object& object) {
    Json json = WriteRecord(object.GetType(), AddressOf(object));
    // An object of exactly the target class goes without "$type", since CreateObject falls back on
    // that class.
    if (object.GetType().Info() != type.Target()) {
        json.AsObject().emplace(json.AsObject().begin(), "$type", TypeText(object.GetType()));
    }
    return json;
}

// Both addresses must be those of whole instances, as AddressOf gives them. Members that are not
// described keep what they have in `to`.
void CopyFields(const Type& type, const void* from, void* to, const HandleRemap& remap) {
    for (const Field& field : type.Fields()) {
        CopyValue(*field.Value, field.In(from), field.In(to), remap);
    }
}

std::unique_ptr<Object> CreateLike(const Object& original) {
    // A subclass without REFLECTED inherits GetType from its base, so the factory would make a
    // mere base object. Comparing with the dynamic type catches this.
    if (original.GetType().Info() != typeid(original)) {
        throw Error(ClassName(typeid(original)) + " cannot be copied: it is not REFLECTED");
    }
    return original.GetType().Create();
}

std::unique_ptr<Object> CloneObject(const Object& original, const HandleRemap& remap) {
    std::unique_ptr<Object> copy = CreateLike(original);
    CopyFields(original.GetType(), AddressOf(original), AddressOf(*copy), remap);
    return copy;
}

}  // namespace cr
