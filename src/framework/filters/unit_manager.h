#pragma once

#include "framework/lifetime/lifetime.h"

namespace cr {

// How units find each other: the service over the Lifetime registry.
class IUnitManager {
public:
    virtual ~IUnitManager() = default;

    // The oldest live instance, or null. GetUnit falls back on a search of the scenes.
    template <class T>
    T* Get() const {
        return Lifetime::GetCached<T>();
    }
    template <class T>
    T* GetUnit() const {
        T* unit = Get<T>();
        return unit ? unit : Scenes().FindComponent<T>();
    }
    template <class T>
    const LifetimeList<T>& GetUnits() const {
        return Lifetime::GetList<T>();
    }

    // For instances that get there from now on.
    template <class T, class Owner, class Handler>
    Subscription AddInitializedCallback(Owner* owner, Handler handler) const {
        return Lifetime::Of<T>().Initialized.AddListener(owner, std::move(handler));
    }
    template <class T, class Owner, class Handler>
    Subscription AddDisposedCallback(Owner* owner, Handler handler) const {
        return Lifetime::Of<T>().Disposed.AddListener(owner, std::move(handler));
    }
    // End every callback of the owner for instances of T.
    template <class T>
    void RemoveInitializedCallback(const Object* owner) const {
        Lifetime::Of<T>().Initialized.RemoveListeners(owner);
    }
    template <class T>
    void RemoveDisposedCallback(const Object* owner) const {
        Lifetime::Of<T>().Disposed.RemoveListeners(owner);
    }
};

class UnitManager : public Object, public IUnitManager {};

}  // namespace cr
