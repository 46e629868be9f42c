#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/services/injected.h"

namespace cr {

// A service that is ticked once a frame, in binding order, before the components.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// A service that is told when all services are bound, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// The game's services. A service is an Object that answers for its class and for every interface that it has.
// Its constructor must not use other services: Injected members find them later, so cycles need no ordering.
class Container {
public:
    ~Container();

    template <class T, class... Arguments>
    T& Bind(Arguments&&... arguments) {
        return static_cast<T&>(BindOwned(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Object& BindOwned(std::unique_ptr<Object> service);
    // For a service that somebody else owns, such as a component on a kept object.
    void BindInstance(Object& service);
    // Runs OnInjected of every service that the container owns, then Initialize of every IInitializable.
    void Initialize();

    // The first service that is a T. Get throws when there is none.
    template <class T>
    T& Get() const {
        return Service<T>();
    }
    template <class T>
    T* TryGet() const {
        Object* service = Find(typeid(T), [](const Object& object) { return object.Is<T>(); });
        return service ? service->As<T>() : nullptr;
    }
    // Every service that is a T, in binding order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const Handle<Object>& service : _services) {
            if (T* typed = service ? service->As<T>() : nullptr) {
                found.push_back(typed);
            }
        }
        return found;
    }
    Object* Find(const std::type_info& type, bool (*fits)(const Object&)) const;

private:
    friend class Engine;

    void Tick();
    void Clear();

    std::vector<std::unique_ptr<Object>> _owned;
    std::vector<Handle<Object>> _services;
    std::vector<Handle<ITickable>> _tickables;
    mutable std::unordered_map<std::type_index, Handle<Object>> _found;
};

}  // namespace cr
