#pragma once

#include <type_traits>

#include "engine/core/disposable_action.h"
#include "framework/units/id_set.h"

namespace cr {

// What holds a unit or an ability off, and what holds on one that is off until something does (a TMarker). The
// owner is told through its UpdateState whenever its deactivators change:
//
//     class AbilityBase : public Component, public Holds<AbilityBase, IActiveAbility> { ... friend Holds; }
template <class TOwner, class TMarker>
class Holds {
public:
    DisposableAction<> DeactivatorsChanged;

    // Any object can hold it off. Adding one twice, or removing one that is absent, does nothing.
    void AddDeactivator(const Object* deactivator) {
        if (_deactivators.Add(deactivator)) {
            Changed();
        }
    }
    void RemoveDeactivator(const Object* deactivator) {
        if (_deactivators.Remove(deactivator)) {
            Changed();
        }
    }
    bool HasDeactivator(const Object* deactivator) const { return _deactivators.Contains(deactivator); }
    int DeactivatorsCount() const { return _deactivators.Count(); }

    // For a TMarker, which is its own deactivator while it has no activator. Abilities, whose marker is void, are held
    // off by their ActiveComponent instead.
    void AddActivator(const Object* activator) {
        if (_activators.Add(activator)) {
            UpdateIdleHold();
        }
    }
    bool RemoveActivator(const Object* activator) {
        const bool wasPresent = _activators.Remove(activator);
        if (wasPresent) {
            UpdateIdleHold();
        }
        return wasPresent;
    }
    int ActivatorsCount() const { return _activators.Count(); }

protected:
    void UpdateIdleHold() {
        if constexpr (!std::is_void_v<TMarker>) {
            if (Owner().template Is<TMarker>() && _activators.Count() == 0) {
                AddDeactivator(&_idleHold);
            } else {
                RemoveDeactivator(&_idleHold);
            }
        }
    }

    IdSet _deactivators;
    IdSet _activators;
    Object _idleHold;

private:
    TOwner& Owner() { return static_cast<TOwner&>(*this); }
    void Changed() {
        Owner().UpdateState();
        DeactivatorsChanged.Invoke();
    }
};

}  // namespace cr
