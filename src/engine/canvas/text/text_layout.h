#pragma once

#include <limits>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/text/rich_text.h"

namespace cr {

class Font;

struct TextFormat {
    float FontSize = 1;
    float MinFontSize = 0;  // above 0, the text shrinks as far as this to fit its box
    float LineHeight = 1;   // in ems
    bool Wrap = true;
    glm::vec2 Alignment{0};  // from (0, 0), top left, to (1, 1), bottom right
};

// Where the symbols of a text stand in a box. Positions count from the box's top left corner, y down.
struct TextLayout {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    // A picture in the text is a square of this many ems, centred on the capitals.
    static constexpr float SpriteSize = 1.15f;

    float FontSize = 0;  // after shrinking
    glm::vec2 Size{0};
    int LineCount = 0;
    std::vector<glm::vec2> Pens;  // on the baseline: one before each symbol, and one after the last
};

// Lines break at spaces, and inside a word only when it fills a line by itself even at the smallest size. Capitals
// are centred in their line. Either side of the box may be unbounded.
TextLayout LayOutText(std::span<const TextSymbol> symbols, const Font& font, const TextFormat& format, glm::vec2 box);

}  // namespace cr
