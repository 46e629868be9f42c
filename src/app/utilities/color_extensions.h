#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace cr {

struct ColorExtensions {
    // "#RRGGBB", "RRGGBB" (both opaque) or the same with an alpha. Anything else is logged and gives magenta.
    static Color Hex(std::string_view text);
    // "#RRGGBBAA" in capitals.
    static std::string Hex(const Color& color);
    // Opaque.
    static Color Invert(const Color& color) { return {1 - color.r, 1 - color.g, 1 - color.b, 1}; }
};

}  // namespace cr
