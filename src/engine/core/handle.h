#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace cr {

namespace detail {
[[noreturn]] void ThrowEmptyHandle();
}

// A reference to an object (by class or interface) that reads as empty once the object is destroyed.
// Using an empty one throws. Pointers and references convert to it, and it converts to a pointer or null.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _id(target ? ObjectOf(target)->GetInstanceID() : ObjectId{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_id.IsAlive()) {
            detail::ThrowEmptyHandle();
        }
        return _target;
    }
    T& operator*() const { return *operator->(); }

    // The identity of the target, also after it has gone. Handles are equal when their identities are.
    ObjectId Id() const { return _id; }
    bool operator==(const Handle& other) const { return _id == other._id; }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }

private:
    T* _target = nullptr;
    ObjectId _id;
};

template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Handle(T&) -> Handle<T>;

}  // namespace cr

template <class T>
struct std::hash<cr::Handle<T>> {
    size_t operator()(const cr::Handle<T>& handle) const noexcept { return handle.Id().Value(); }
};
