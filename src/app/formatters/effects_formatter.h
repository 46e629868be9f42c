#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace cr {

// The size of an effect in whole percent, "+15%", plain or coloured.
class EffectsFormatter {
public:
    static std::string ToEffectPercentString(double value, std::string_view sign) {
        return Format("{0}{1:F0}%", sign, value);
    }
    static std::string ToEffectPercentString(double value, Color color, std::string_view sign) {
        return Format("<color={0}>{1}</color>", color.WithAlpha(1).ToHex(), ToEffectPercentString(value, sign));
    }
};

}  // namespace cr
