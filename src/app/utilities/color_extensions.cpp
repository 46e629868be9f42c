/*
 * Converts colours to and from hex text, bringing the input to one form before Color::Parse reads
 * it.
 */
#include "app/utilities/color_extensions.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace cr {

Color ColorExtensions::Hex(std::string_view text) {
    std::string hex = text.starts_with('#') ? std::string(text) : "#" + std::string(text);
    // Seven characters are the '#' and six digits, so the alpha is absent: "00FF00" becomes
    // "#00FF00FF".
    if (hex.size() == 7) {
        hex += "FF";
    }
    if (const std::optional<Color> color = Color::Parse(hex)) {
        return *color;
    }
    Log::Error("Wrong HEX format");
    return {1, 0, 1, 1};
}

std::string ColorExtensions::Hex(const Color& color) {
    // Clamping first keeps a channel within two digits; 0.5 becomes 127.5, rounds to 128 and
    // prints as 80.
    const auto channel = [](float value) { return static_cast<int>(std::lround(Clamp01(value) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

}  // namespace cr
