#pragma once

#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "engine/tween/tween.h"
#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

class CarNavigationAbility;
class FadeAbility;
class IUnitManager;
class MoveAlongPathAbility;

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
