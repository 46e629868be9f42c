/*
 * Keeps one endless tween, which is killed and built anew on each enable or change of Duration.
 */
#include "ui/buttons/rotation_anim.h"

#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(RotationAnim) {
    FIELD(Duration);
    FIELD(Target);
}

void RotationAnim::HandleDurationChanged() {
    constexpr float degreesPerRun = 15;
    _tween.Kill();
    GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    // Each run adds to the last: with the defaults, 15 degrees after 3 seconds, 30 after 6, and so
    // on.
    _tween = TweenLocalRotation(*this, Target * degreesPerRun, Duration)
                 .SetRelative()
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::Endless, LoopType::Incremental);
}

}  // namespace cr
