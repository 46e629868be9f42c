/*
 * Opens a weight's file on the first request and keeps the font in a map whose entries stay put,
 * so references already handed out remain valid.
 */
#include "engine/canvas/text/font_library.h"

#include <array>

#include <fmt/format.h>

namespace cr {

const Font& FontLibrary::Get(FontWeight weight) {
    if (const auto found = _fonts.find(weight); found != _fonts.end()) {
        return found->second;
    }
    // In the order of FontWeight, whose value is the index.
    constexpr std::array WeightNames{"Medium", "SemiBold", "Bold", "ExtraBold"};
    const std::string file =
        fmt::format("{}/LeagueSpartan-{}.otf", CR_FONT_DIR, WeightNames.at(static_cast<size_t>(weight)));
    return _fonts.try_emplace(weight, file).first->second;
}

}  // namespace cr
