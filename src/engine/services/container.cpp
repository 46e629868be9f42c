/*
 * Holds the game's services, finds them by type and drives their start, ticks and end. Binding
 * records each service in one list for lookup and, if it can tick, in another. Lookups are
 * remembered by type, so the first match in binding order keeps answering. Initialize is meant to
 * follow the bindings, as it calls only the services bound by then.
 */
#include "engine/services/container.h"

#include "engine/core/guarded.h"
#include "engine/frame/engine.h"

namespace cr {

Object& detail::ResolveService(const std::type_info& type, bool (*fits)(const Object&)) {
    Object* service = Engine::Current().Services().Find(type, fits);
    if (!service) {
        throw Error("No service is bound for " + ClassName(type));
    }
    return *service;
}

Container::~Container() {
    Clear();
}

Object& Container::BindOwned(std::unique_ptr<Object> service) {
    BindInstance(*service);
    return *_owned.emplace_back(std::move(service));
}

void Container::BindInstance(Object& service) {
    _services.emplace_back(service);
    if (auto* tickable = service.As<ITickable>()) {
        _tickables.emplace_back(tickable);
    }
}

void Container::Initialize() {
    // Counts by index because a hook may bind another service, which grows the vector; that one is
    // then reached too.
    for (size_t i = 0; i < _owned.size(); ++i) {
        _owned[i]->OnInjected();
    }
    // All returns a copy of the list, so a service bound during this loop gets no Initialize call
    // from it.
    for (IInitializable* service : All<IInitializable>()) {
        service->Initialize();
    }
}

Object* Container::Find(const std::type_info& type, bool (*fits)(const Object&)) const {
    // A miss leaves an empty handle in the map, so the next call searches again and can find a
    // service bound since.
    Handle<Object>& found = _found[type];
    for (size_t i = 0; !found && i < _services.size(); ++i) {
        if (_services[i] && fits(*_services[i])) {
            found = _services[i];
        }
    }
    return found;
}

void Container::Tick() {
    for (size_t i = 0; i < _tickables.size(); ++i) {
        if (ITickable* tickable = _tickables[i]) {
            // Caught for each service, so that one failure does not keep the rest from ticking.
            try {
                tickable->Tick();
            } catch (const std::exception& error) {
                LogFailure(error, ObjectOf(tickable));
            }
        }
    }
}

void Container::Clear() {
    // Every owned service expires before the first is destroyed. Destruction then runs from the
    // last bound to the first.
    for (const auto& service : _owned) {
        service->Expire();
    }
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

}  // namespace cr
