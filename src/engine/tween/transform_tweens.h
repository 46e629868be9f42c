#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace cr {

// The transform that a tween moves, taken from an object or any of its components, by reference, pointer or handle.
// It is the tween's target, so KillTweens takes the transform.
struct TweenedTransform {
    template <class T>
    TweenedTransform(const T& source) : Target(Of(source)) {}

    Transform& Target;

private:
    template <class T>
    static Transform& Of(const T& source) {
        if constexpr (requires { source.GetTransform(); }) {
            return source.GetTransform();
        } else {
            return Handle(source)->GetTransform();
        }
    }
};

Tween TweenPosition(TweenedTransform transform, Vec3 to, float seconds);
Tween TweenLocalPosition(TweenedTransform transform, Vec3 to, float seconds);
Tween TweenScale(TweenedTransform transform, Vec3 to, float seconds);
Tween TweenScale(TweenedTransform transform, float to, float seconds);
// These leave the other axes to whoever else moves them.
Tween TweenLocalPositionY(TweenedTransform transform, float to, float seconds);
Tween TweenScaleY(TweenedTransform transform, float to, float seconds);

// By the shortest way. With SetRelative, angles are turned in full about the object's own axes: {0, 360, 0} spins it.
Tween TweenRotation(TweenedTransform transform, Quat to, float seconds);
Tween TweenRotation(TweenedTransform transform, Vec3 degrees, float seconds);
Tween TweenLocalRotation(TweenedTransform transform, Quat to, float seconds);
Tween TweenLocalRotation(TweenedTransform transform, Vec3 degrees, float seconds);

// To a world position, in arcs of that height.
Tween TweenJump(TweenedTransform transform, Vec3 to, float height, int jumps, float seconds);

// Swings out by `amount` and back to the start, ever less. `vibrato` is the number of swings in a second, and
// `elasticity` how far they go past the start, from 0 to 1.
Tween TweenPunchScale(TweenedTransform transform, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(TweenedTransform transform, Vec3 degrees, float seconds, int vibrato = 10,
                         float elasticity = 1);

struct Shake {
    Vec3 Strength{1};       // the furthest offset along each axis
    int Vibrato = 10;       // jolts in a second
    float Randomness = 90;  // how many degrees a jolt may stray from straight back
    bool FadesOut = true;
};
// Jolts the local position about, and ends where it began.
Tween TweenShake(TweenedTransform transform, float seconds, Shake shake);

}  // namespace cr
