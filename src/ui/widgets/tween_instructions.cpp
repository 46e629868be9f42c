/*
 * Two steps of a widget's look that tween one transform: one starts endless loops, the other eases
 * it once to a resting pose. Both kill the transform's tweens first, so running them again does
 * not stack animations.
 */
#include "ui/widgets/tween_instructions.h"

#include "engine/core/format.h"
#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(ShakeAnimation) {
    FIELD(animTrasform);
    FIELD(speedAnim);
    FIELD(ease);
    FIELD(scaleValue);
    FIELD(rotationValue);
}

DESCRIBE(DeactiveAnimation) {
    FIELD(animTrasform);
    FIELD(speedAnim);
    FIELD(ease);
    FIELD(scaleValue);
    FIELD(rotationValue);
}

void ShakeAnimation::Execute() {
    Transform& target = *animTrasform;
    KillTweens(target);
    // The loops swing from the pose they start at, so one left over from a killed tween would
    // shift them.
    target.SetLocalScale(Vec3(1));
    target.SetLocalRotation(Quat(1, 0, 0, 0));
    TweenScale(target, scaleValue, speedAnim).SetEase(ease).SetLoops(Tween::Endless, LoopType::Yoyo);
    // The delay lasts one swell, so the first wobble starts when the scale reaches its peak.
    TweenPunchRotation(target, rotationValue, speedAnim, 20, 1)
        .SetEase(ease)
        .SetDelay(speedAnim)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}

std::string ShakeAnimation::Name() const {
    return "tween_animation = ShakeAnimation";
}

void DeactiveAnimation::Execute() {
    Transform& target = *animTrasform;
    KillTweens(target);
    // Nothing is reset here: it eases from whatever pose the shake had reached.
    TweenScale(target, scaleValue, speedAnim).SetEase(ease);
    TweenLocalRotation(target, rotationValue, speedAnim).SetEase(ease);
}

std::string DeactiveAnimation::Name() const {
    return Format("{0} tween_animation = ShakeAnimation", animTrasform ? animTrasform->GetObject().Name() : "null");
}

}  // namespace cr
