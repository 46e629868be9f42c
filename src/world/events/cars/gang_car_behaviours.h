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
//
// The cars of one wave drive in a column: each starts its spacing behind the last one that set off from the same lane
// point, waits while a living raid car is that close ahead of it, and stops for good behind one that has arrived.
class MoveToBusinessThroughWaypoints : public CharacterBehaviour {
    REFLECTED(MoveToBusinessThroughWaypoints, CharacterBehaviour)

public:
    void UpdateBehaviour() override;

    // Empty before the first start, and when no business could be picked.
    Business* TargetBusiness() const { return _targetBusiness.Get(); }

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;
    // A car that is gone takes its mark off the business it was driving to.
    void Dispose() override;
    Business* PickTarget() const;
    // Lines the car up behind those of its wave that are still waiting to set off from the same lane point.
    void PlaceInColumn();
    // The living raid car that is too close ahead, if any.
    const MoveToBusinessThroughWaypoints* CarAhead() const;
    void Hold(bool isHeld);
    void Arrive();

    bool _setPositionOnStart = false;
    float _carSpacing = 8;  // metres between two cars of a column
    Handle<MoveAlongPathAbility> _moveAbility;
    Handle<CarNavigationAbility> _carNavigationAbility;
    std::shared_ptr<UnitFilter<Business>> _attackBusiness;
    std::shared_ptr<UnitFilter<Character>> _raidCars;
    Handle<Business> _targetBusiness;
    std::vector<Handle<Transform>> _waypoints;
    int _placeInColumn = 0;
    bool _isHeld = false;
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
