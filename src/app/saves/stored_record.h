/*
 * Holds a record without its static type: a shared instance, its described class and, for
 * polymorphic classes, its Object. As recovers the typed pointer and shares ownership with the
 * holder.
 */
#pragma once

#include <memory>

#include "engine/types/reflection.h"

namespace cr {

// A saved record of any described class: a RECORD struct or a REFLECTED object.
class StoredRecord {
public:
    StoredRecord() = default;
    template <class T>
    explicit StoredRecord(const std::shared_ptr<T>& record) {
        if constexpr (std::is_polymorphic_v<T>) {
            // A polymorphic record must not be null, as its type is read from the object itself.
            _object = ObjectOf(record.get());
            _class = &_object->GetType();
            // Shares the record's ownership while pointing at the address AddressOf gives.
            _instance = std::shared_ptr<void>(record, AddressOf(*_object));
        } else {
            _class = &T::StaticType();
            _instance = record;
        }
    }

    explicit operator bool() const { return _instance != nullptr; }
    const Type& Class() const { return *_class; }
    void* Instance() const { return _instance.get(); }

    // Null for no record. Throws for a record of another class.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!_instance) {
            return nullptr;
        }
        T* typed = nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            // A polymorphic record can also be taken as one of its base classes; a plain struct
            // only as its exact class.
            typed = dynamic_cast<T*>(_object);
        } else if (_class == &T::StaticType()) {
            typed = static_cast<T*>(_instance.get());
        }
        if (!typed) {
            throw Error("The saved record is a " + _class->Name() + ", not a " + ClassName(typeid(T)));
        }
        return std::shared_ptr<T>(_instance, typed);
    }

private:
    std::shared_ptr<void> _instance;
    const Type* _class = nullptr;
    Object* _object = nullptr;
};

}  // namespace cr
