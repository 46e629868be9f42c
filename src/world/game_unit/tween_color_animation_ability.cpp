/*
 * Runs one colour tween per modifier, joined into a single looping sequence, and takes the colours
 * off again when stopped.
 */
#include "world/game_unit/tween_color_animation_ability.h"

#include "app/materials/material_property_modifier.h"

namespace cr {

DESCRIBE(TweenColorAnimationAbility) {
    FIELD(_objects);
    FIELD(_from);
    FIELD(_to);
    FIELD(_duration);
    FIELD(_priority);
    FIELD(_loops);
    FIELD(_loopType);
    FIELD(_tweenEase);
}

void TweenColorAnimationAbility::OnActivated() {
    // Clears a previous run first, so that two sequences never drive the same modifiers.
    StopAnimation();
    _sequence = TweenSequence(this);
    for (const Handle<MaterialPropertyColorModifier>& modifier : _objects) {
        const auto show = [this, modifier](Color color) { modifier->AddModifier(this, color, _priority); };
        _sequence.Join(TweenValue(modifier, _from, _to, _duration, show).SetEase(_tweenEase));
    }
    _sequence.SetLoops(_loops, _loopType);
}

void TweenColorAnimationAbility::StopAnimation() {
    // The sequence is killed before the modifiers are removed, because a further tween step would
    // add the colour again.
    _sequence.Kill();
    for (MaterialPropertyColorModifier* modifier : _objects) {
        if (modifier) {
            modifier->RemoveModifier(this);
        }
    }
}

}  // namespace cr
