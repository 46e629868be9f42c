#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace cr {

using LetterStroke = std::array<glm::vec2, 4>;

// Whether every character can be written on a sign.
bool SignFontCovers(std::string_view text);

// The text in block capitals as quadrilaterals, 1 high, centred on x = 0 and standing on y = 0.
std::vector<LetterStroke> LetterSign(std::string_view text);

}  // namespace cr
