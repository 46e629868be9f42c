/*
 * Builds the ready-made tweens of a transform's position, scale and rotation. Each hands
 * StartTween, directly or through TweenTo, a function that notes the start value when the tween
 * first shows and returns the step that sets the transform for a given progress. Steps work from
 * that noted start instead of adding up changes, so the length of a frame does not alter the path.
 * They hold the transform by reference, which is why it is also the tween's target.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/frame/engine.h"

namespace cr {
namespace {

// Reads the vector anew at each step and replaces only y, so x and z keep what other code has set
// since the tween started.
template <class Get, class Set>
Tween TweenHeightOf(Transform& target, Get get, Set set, float to, float seconds) {
    const auto setHeight = [&target, get, set](float y) {
        Vec3 value = (target.*get)();
        value.y = y;
        (target.*set)(value);
    };
    return TweenTo(target, [&target, get] { return (target.*get)().y; }, setHeight, to, seconds);
}

template <class Get, class Set>
Tween TweenAnglesOf(Transform& target, Get get, Set set, Vec3 degrees, float seconds) {
    return StartTween(target, seconds, [=, &target](bool isRelative) -> TweenStep {
        const Quat start = (target.*get)();
        // The angles are scaled before they become a rotation: {0, 360, 0} stands at 180 degrees
        // halfway, whereas a finished Euler(0, 360, 0) would be no turn at all. Multiplying on the
        // right turns about the object's own axes.
        if (isRelative) {
            return [=, &target](float t) { (target.*set)(start * Euler(degrees * t)); };
        }
        const Vec3 from = EulerAngles(start);
        // Each axis goes the short way round: from 350 to 10 degrees is a turn of 20, not -340.
        const Vec3 turn(DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y), DeltaAngle(from.z, degrees.z));
        return [=, &target](float t) { (target.*set)(Euler(from + turn * t)); };
    });
}

// The share of a punch that shows at some progress. The first swing goes all the way.
float PunchSwing(float progress, float seconds, int vibrato, float elasticity) {
    // At least one swing, which also keeps the divisor below at 0.5 or more. A vibrato of 10 over
    // 0.5 seconds gives 5.
    const auto swings = static_cast<float>(std::max(1, RoundToInt(static_cast<float>(vibrato) * seconds)));
    const float t = Clamp01(progress);
    // The fade is held at 1 until the first peak, at t = 0.5 / swings, and then falls evenly to 0.
    // With 5 swings the peaks at 0.1 and 0.3 have fades of 1 and 0.7 / 0.9 = 0.78.
    const float swing = std::sin(Pi * swings * t) * Clamp01((1 - t) / (1 - 0.5f / swings));
    return swing < 0 ? swing * Clamp01(elasticity) : swing;
}

std::vector<Vec3> ShakeOffsets(float seconds, const Shake& shake) {
    // Two jolts or more, so that at least one offset lies between the first and the last, which
    // stay zero to start and end the shake in place.
    const int jolts = std::max(2, RoundToInt(static_cast<float>(shake.Vibrato) * seconds));
    std::vector<Vec3> offsets(jolts + 1, Vec3(0));
    float angle = GameRandom().Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        angle += 180 + GameRandom().Range(-shake.Randomness, shake.Randomness);
        const Vec3 direction = Euler(0, GameRandom().Range(-45.0f, 45.0f), angle) * WorldRight;
        const float fade = shake.FadesOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
        offsets[i] = direction * shake.Strength * fade;
    }
    return offsets;
}

}  // namespace

Tween TweenPosition(TweenedTransform transform, Vec3 to, float seconds) {
    return TweenProperty(transform.Target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalPosition(TweenedTransform transform, Vec3 to, float seconds) {
    return TweenProperty(transform.Target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenScale(TweenedTransform transform, Vec3 to, float seconds) {
    return TweenProperty(transform.Target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenScale(TweenedTransform transform, float to, float seconds) {
    return TweenScale(transform, Vec3(to), seconds);
}

Tween TweenLocalPositionY(TweenedTransform transform, float to, float seconds) {
    return TweenHeightOf(transform.Target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenScaleY(TweenedTransform transform, float to, float seconds) {
    return TweenHeightOf(transform.Target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenRotation(TweenedTransform transform, Quat to, float seconds) {
    return TweenProperty(transform.Target, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween TweenRotation(TweenedTransform transform, Vec3 degrees, float seconds) {
    return TweenAnglesOf(transform.Target, &Transform::Rotation, &Transform::SetRotation, degrees, seconds);
}

Tween TweenLocalRotation(TweenedTransform transform, Quat to, float seconds) {
    return TweenProperty(transform.Target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween TweenLocalRotation(TweenedTransform transform, Vec3 degrees, float seconds) {
    return TweenAnglesOf(transform.Target, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds);
}

Tween TweenJump(TweenedTransform transform, Vec3 to, float height, int jumps, float seconds) {
    Transform& target = transform.Target;
    const auto begin = [=, &target](bool isRelative) -> TweenStep {
        const Vec3 from = target.Position();
        return [=, &target](float t) {
            // Each jump runs arc from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 in its middle.
            // With 2 jumps, t = 0.25 is the top of the first.
            const float arc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
            target.SetPosition(LerpUnclamped(from, isRelative ? from + to : to, t) +
                               WorldUp * height * 4.0f * arc * (1 - arc));
        };
    };
    // The default OutQuad would rush the first jumps and drag out the last.
    return StartTween(target, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenPunchScale(TweenedTransform transform, Vec3 amount, float seconds, int vibrato, float elasticity) {
    Transform& target = transform.Target;
    return StartTween(target, seconds, [=, &target](bool) -> TweenStep {
        return [=, &target, start = target.LocalScale()](float t) {
            target.SetLocalScale(start + amount * PunchSwing(t, seconds, vibrato, elasticity));
        };
    });
}

Tween TweenPunchRotation(TweenedTransform transform, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    Transform& target = transform.Target;
    return StartTween(target, seconds, [=, &target](bool) -> TweenStep {
        return [=, &target, start = target.LocalRotation()](float t) {
            target.SetLocalRotation(start * Euler(degrees * PunchSwing(t, seconds, vibrato, elasticity)));
        };
    });
}

Tween TweenShake(TweenedTransform transform, float seconds, Shake shake) {
    Transform& target = transform.Target;
    const auto begin = [=, &target](bool) -> TweenStep {
        // The offsets are drawn once and kept in the step, so that its calls all follow the same
        // path.
        return [&target, start = target.LocalPosition(), offsets = ShakeOffsets(seconds, shake)](float t) {
            const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // The cap matters at t = 1: with 6 offsets place is 5, and jolt 4 with a share of 1
            // gives the last offset without reading past the end.
            const size_t jolt = std::min(static_cast<size_t>(place), offsets.size() - 2);
            target.SetLocalPosition(start + Lerp(offsets[jolt], offsets[jolt + 1], place - static_cast<float>(jolt)));
        };
    };
    return StartTween(target, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace cr
