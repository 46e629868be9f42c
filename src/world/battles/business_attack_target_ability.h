#pragma once

#include <memory>

#include "economy/business/business.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class Character;

// Marks a business under attack. Hits count down its health when it can be destroyed; once it is, every further hit
// shows the smoke again and knocks out the workers inside.
class BusinessAttackTargetAbility : public Ability<Business> {
    REFLECTED(BusinessAttackTargetAbility, Ability<Business>)

public:
    DisposableAction<> BusinessDestroyAction;

    int Health() const { return _health; }
    void Damage(int value);

private:
    void OnActivated() override;
    void Dispose() override;
    void ShowDestroyEffect();

    bool _isDestroy = false;
    int _health = 10;
    Handle<SceneObject> _destroyEffect;
    Handle<SceneObject> _destroyEffectInstance;
    std::shared_ptr<UnitFilter<Character>> _employedWorkers;
    CompositeDisposable _disposable;
};

}  // namespace cr
