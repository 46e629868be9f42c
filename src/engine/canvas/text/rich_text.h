#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace cr {

// One character or picture of a text, with what the tags before it say.
struct TextSymbol {
    char32_t Code = 0;
    size_t Offset = 0;          // in bytes, in the source text
    std::optional<Color> Tint;  // in place of the label's colour
    float Alpha = 1;
    std::string SpriteName;

    bool IsSprite() const { return !SpriteName.empty(); }
};

// Reads UTF-8 with the tags <color=#RRGGBB[AA]>, <color=red>, <color="red">, </color>, <alpha=#88> and
// <sprite name="cash">. A colour need not be closed; anything else in angle brackets is plain text.
std::vector<TextSymbol> ParseRichText(std::string_view text);
// Reads UTF-8 and heeds no tags.
std::vector<TextSymbol> ParsePlainText(std::string_view text);
// The text as it is read on the screen: without its tags and pictures.
std::string StripRichText(std::string_view text);

}  // namespace cr
