#pragma once

namespace cr {

// How a tween's progress follows its time. A flash is one quick stroke that starts or ends with a snap.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// The progress at a time between 0 and 1. It is exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float time);

}  // namespace cr
