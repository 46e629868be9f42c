#pragma once

#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "engine/tween/tween.h"
#include "framework/filters/unit_filter.h"
#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

class Business;
class CarNavigationAbility;
class FadeAbility;
class IUnitManager;
class MoveAlongPathAbility;

// A gang car of a raid drives over the lanes to one of the businesses marked for attack, picked at random among
// those not under construction, and then switches itself off for good, so that the brain moves on to the attack.
// From its start the car can be picked by defenders and picks targets itself. With no business to go for it switches
// itself off at once, and the car leaves.
class MoveToBusinessThroughWaypoints : public CharacterBehaviour {
    REFLECTED(MoveToBusinessThroughWaypoints, CharacterBehaviour)

public:
    void UpdateBehaviour() override;

    // Empty before the first start, and when no business could be picked.
    Business* TargetBusiness() const { return _targetBusiness.Get(); }

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override { _disposable.Dispose(); }
    // A car that is gone takes its mark off the business it was driving to.
    void Dispose() override;
    Business* PickTarget() const;

    bool _setPositionOnStart = false;
    Handle<MoveAlongPathAbility> _moveAbility;
    Handle<CarNavigationAbility> _carNavigationAbility;
    std::shared_ptr<UnitFilter<Business>> _attackBusiness;
    Handle<Business> _targetBusiness;
    std::vector<Handle<Transform>> _waypoints;
    CompositeDisposable _disposable;
};

// A gang car of a raid drives off to one of the location's exits over the lanes, and is gone when it gets there.
class LeaveThroughWaypoints : public CharacterBehaviour {
    REFLECTED(LeaveThroughWaypoints, CharacterBehaviour)

public:
    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override { _disposable.Dispose(); }

    bool _setPositionOnStart = false;
    Injected<IUnitManager> _unitManager;
    Handle<MoveAlongPathAbility> _moveAbility;
    Handle<CarNavigationAbility> _carNavigationAbility;
    std::vector<Handle<Transform>> _waypoints;
    CompositeDisposable _disposable;
};

// A gang car of a raid that has been shot down stays a moment, fades away and is removed. The wait and the fade are
// real time, and nothing stops them once they have begun.
class FadeAfterDeath : public CharacterBehaviour {
    REFLECTED(FadeAfterDeath, CharacterBehaviour)

private:
    void OnInitialize() override;
    void Activate() override { Hide(); }
    void Deactivate() override {}
    void Fade(float value, float duration);
    Task<> Hide();

    float _beforeFadeTime = 2;
    float _fadeTime = 0.25f;
    Handle<FadeAbility> _fadeAbility;
    float _alpha = 0;
    Tween _tween;
    bool _isHiding = false;
};

}  // namespace cr
