/*
 * Breaks a text into lines and gives each symbol a pen position in a box. Advances are measured
 * once in ems, and each trial size only divides the box by the size and breaks again, so shrinking
 * never goes back to the font. When the lines fit, or the smallest size is reached, the lines are
 * aligned and the pens are scaled to pixels.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/text/font.h"

namespace cr {
namespace {

// Keeps a text that was given exactly its own size from wrapping or shrinking over a rounding error.
constexpr float FitTolerance = 0.05f;
// From size 40 the next trials are 38.8 and about 37.6, and the last is the minimum itself.
constexpr float ShrinkStep = 0.97f;

struct TextLine {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;  // in ems, without the spaces at its end
    bool SplitsWord = false;
};

// Includes the kerning with the next symbol, so a line's length is a plain sum of advances.
float AdvanceAt(std::span<const TextSymbol> symbols, size_t index, const Font& font) {
    const TextSymbol& symbol = symbols[index];
    if (symbol.IsSprite()) {
        return TextLayout::SpriteSize;
    }
    if (symbol.Code == '\n') {
        return 0;
    }
    const bool isLast = index + 1 == symbols.size();
    return font.Advance(symbol.Code) + (isLast ? 0 : font.Kerning(symbol.Code, symbols[index + 1].Code));
}

// Measures a text once, then breaks it into lines at any size.
class LineBreaker {
public:
    LineBreaker(std::span<const TextSymbol> symbols, const Font& font) : _symbols(symbols) {
        for (size_t i = 0; i < symbols.size(); ++i) {
            _advances.push_back(AdvanceAt(symbols, i, font));
        }
    }

    float Advance(size_t index) const { return _advances[index]; }

    // Gives at least one line, even for an empty text, which SizeInEms relies on. A newline at the
    // very end opens no further line.
    std::vector<TextLine> Break(float maxWidth) const {
        std::vector<TextLine> lines{LineFrom(0, maxWidth)};
        while (lines.back().End < _symbols.size()) {
            lines.push_back(LineFrom(lines.back().End, maxWidth));
        }
        return lines;
    }

private:
    // Goes on until a visible symbol passes the width, then falls back to the last space. With
    // advances of 1 and a width of 5, "abc defg" overflows at "e" and returns "abc ", with a Width
    // of 3.
    TextLine LineFrom(size_t begin, float maxWidth) const {
        TextLine line{begin, begin};
        TextLine wholeWords = line;
        float pen = 0;
        while (line.End < _symbols.size()) {
            const char32_t code = _symbols[line.End].Code;
            pen += _advances[line.End];
            // Spaces and newlines may hang over the edge. The first symbol is taken however wide
            // it is; otherwise Break would never advance.
            if (code != ' ' && code != '\n' && pen > maxWidth && line.End > begin) {
                // The whole-word line was copied earlier, so it does not carry this mark.
                line.SplitsWord = true;
                return wholeWords.End > begin ? wholeWords : line;
            }
            ++line.End;
            if (code == '\n') {
                break;
            }
            if (code == ' ') {
                wholeWords = line;
            } else {
                line.Width = pen;
            }
        }
        return line;
    }

    std::span<const TextSymbol> _symbols;
    std::vector<float> _advances;
};

glm::vec2 SizeInEms(const std::vector<TextLine>& lines, const TextFormat& format) {
    return {std::ranges::max(lines, {}, &TextLine::Width).Width, static_cast<float>(lines.size()) * format.LineHeight};
}

// A split word counts as not fitting even when the box has room for the lines, so the text shrinks
// before it breaks a word.
bool LinesFit(const std::vector<TextLine>& lines, const TextFormat& format, glm::vec2 roomInEms) {
    const glm::vec2 size = SizeInEms(lines, format);
    return size.x <= roomInEms.x && size.y <= roomInEms.y && std::ranges::none_of(lines, &TextLine::SplitsWord);
}

// Room 100 and length 60 at alignment 0.5 start at 20. Unbounded room has to be caught, as
// infinity times zero is not a number.
float AlignedStart(float room, float length, float alignment) {
    return std::isfinite(room) ? (room - length) * alignment : 0;
}

}  // namespace

TextLayout LayOutText(std::span<const TextSymbol> symbols, const Font& font, const TextFormat& format, glm::vec2 box) {
    const LineBreaker breaker(symbols, font);
    float size = format.FontSize;
    std::vector<TextLine> lines;
    while (true) {
        const glm::vec2 room = (box + FitTolerance) / size;
        lines = breaker.Break(format.Wrap ? room.x : TextLayout::Unbounded);
        if (format.MinFontSize <= 0 || size <= format.MinFontSize || LinesFit(lines, format, room)) {
            break;
        }
        size = std::max(format.MinFontSize, size * ShrinkStep);
    }

    TextLayout layout{size, SizeInEms(lines, format) * size, static_cast<int>(lines.size()), {}};
    glm::vec2 pen(0, AlignedStart(box.y, layout.Size.y, format.Alignment.y));
    // Sets the baseline so that capitals sit in the middle of the line. With a line height of 1,
    // capitals of 0.7 and size 100, this is -15; the first line adds 100, so capitals reach from
    // 15 to 85.
    pen.y += (font.CapHeight() - format.LineHeight) / 2 * size;
    for (const TextLine& line : lines) {
        pen = {AlignedStart(box.x, line.Width * size, format.Alignment.x), pen.y + format.LineHeight * size};
        for (size_t i = line.Begin; i < line.End; ++i) {
            // Lines follow each other without gaps, so the pen at an index belongs to the symbol
            // at that index.
            layout.Pens.push_back(pen);
            pen.x += breaker.Advance(i) * size;
        }
    }
    layout.Pens.push_back(pen);
    return layout;
}

}  // namespace cr
