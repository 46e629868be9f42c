#pragma once

#include "engine/tween/tween.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class MaterialPropertyColorModifier;

// Animates a colour on some renderers while it is active, and gives them their own colour back afterwards.
class TweenColorAnimationAbility : public Ability<GameUnit> {
    REFLECTED(TweenColorAnimationAbility, Ability<GameUnit>)

    void OnActivated() override;
    void OnDeactivated() override { StopAnimation(); }
    void Dispose() override { StopAnimation(); }
    void StopAnimation();

    std::vector<Handle<MaterialPropertyColorModifier>> _objects;
    Color _from;
    Color _to;
    float _duration = 0;
    float _priority = 1;
    int _loops = 1;
    LoopType _loopType = LoopType::Yoyo;
    Ease _tweenEase = DefaultEase;
    TweenSequence _sequence;
};

}  // namespace cr
