#pragma once

#include "framework/activators/ability_activator.h"

namespace cr {

// Makes one ability follow another: on while the other is on. It waits for the other's next change, so at first the
// ability stays off whatever the other is.
class TargetAbilityIsActiveActivator : public AbilityActivator {
    REFLECTED(TargetAbilityIsActiveActivator, AbilityActivator)

public:
    AbilityBase& TargetAbility() const { return *_targetAbility; }

private:
    void OnInitialize() override;
    void OnDispose() override { _disposable.Dispose(); }
    void Follow();

    Handle<AbilityBase> _targetAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
