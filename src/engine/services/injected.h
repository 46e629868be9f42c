#pragma once

#include <typeinfo>

#include "engine/core/handle.h"

namespace cr {

namespace detail {
Object& ResolveService(const std::type_info& type, bool (*fits)(const Object&));
}

// A dependency on a service, found in the running game's container on first use. In a header T may be only declared.
template <class T>
class Injected {
public:
    T* operator->() const {
        if (!_service) {
            _service =
                detail::ResolveService(typeid(T), [](const Object& object) { return object.Is<T>(); }).template As<T>();
        }
        return _service.Get();
    }
    T& operator*() const { return *operator->(); }

private:
    mutable Handle<T> _service;
};

// The service, for code that has no object to keep an Injected in.
template <class T>
T& Service() {
    return *Injected<T>();
}

// Runs the injection hook of an inline object such as a condition or a step. An empty pointer is ignored.
template <class Pointer>
void Inject(const Pointer& pointer) {
    if (pointer) {
        ObjectOf(&*pointer)->OnInjected();
    }
}

}  // namespace cr
