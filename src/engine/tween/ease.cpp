/*
 * Maps a tween's time to its progress. Only the "in" curve of each family has a formula; the other
 * two forms are computed from it, which relies on the enum keeping its order.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace cr {
namespace {

float EaseIn(Ease ease, float t) {
    constexpr float Overshoot = 1.7f;
    switch (ease) {
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InBack:
            // Dips to about -0.1 near t = 0.42 before it rises.
            return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::InFlash:
            return t * t * std::sqrt(t);
        default:
            return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float time) {
    // InExpo's formula gives about 0.001 at 0, so the ends are settled here.
    if (ease == Ease::Linear || time <= 0 || time >= 1) {
        return Clamp01(time);
    }
    // Each family is listed as in, out, in-out; the last two are mirror images of the first.
    const int form = (static_cast<int>(ease) - 1) % 3;
    // OutQuad is 5, so form is 1 and the base is 4, InQuad; at 0.25 the result is 1 - 0.75 * 0.75
    // = 0.4375.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) {
        return EaseIn(in, time);
    }
    if (form == 1) {
        return 1 - EaseIn(in, 1 - time);
    }
    return time < 0.5f ? EaseIn(in, 2 * time) / 2 : 1 - EaseIn(in, 2 - 2 * time) / 2;
}

}  // namespace cr
