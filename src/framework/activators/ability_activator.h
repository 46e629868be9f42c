#pragma once

#include "framework/units/unit.h"

namespace cr {

// Holds one ability off until its own logic lets it on. It does not let go when it is disposed.
class AbilityActivator : public LifetimeBehaviour {
    REFLECTED(AbilityActivator, LifetimeBehaviour)

public:
    AbilityBase& Ability() const { return *_abilityToActivate; }

protected:
    virtual void OnConstruct() {}
    virtual void OnInitialize() = 0;
    virtual void OnDispose() = 0;

    void ActivateAbility() { Ability().RemoveDeactivator(this); }
    void DeactivateAbility() { Ability().AddDeactivator(this); }
    template <class T>
    T& GetUnit() const {
        return dynamic_cast<cr::Ability<T>&>(Ability()).Unit();
    }

private:
    void Construct() final;
    void Initialize() final { OnInitialize(); }
    void Dispose() final { OnDispose(); }

    Handle<AbilityBase> _abilityToActivate;  // if left out, the nearest one on this object or above
};

}  // namespace cr
