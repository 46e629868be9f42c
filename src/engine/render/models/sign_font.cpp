/*
 * Turns text into quadrilaterals by following pen lines stored as digits. LetterSign looks up each
 * character, StrokeGlyph reads its digit pairs as points, and StrokeLine thickens each unbroken
 * line into one quadrilateral a segment. Glyphs are laid to the right from x = 0, each a gap after
 * the last one's end, and the finished row is then shifted to centre it. SignFontCovers uses the
 * same lookup, so it is false exactly when LetterSign would leave a character out.
 */
#include "engine/render/models/sign_font.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <glm/glm.hpp>

namespace cr {
namespace {

// A glyph is lines through a grid of 5 x 7 points, two digits (x, y) a point; a space lifts the pen.
struct SignGlyph {
    char Character;
    std::string_view Lines;
};

// The largest x digit sets a glyph's width: A reaches 4, so it is 4 * 0.115 = 0.46 wide between
// pen centres. Digits must come in pairs with single spaces between lines, as StrokeGlyph steps by
// two.
constexpr SignGlyph SignGlyphs[] = {
    {'A', "000516364540 0242"},
    {'B', "0006 063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "000636454130 3000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "461605011040 404323"},
    {'H', "0006 4046 0343"},
    {'I', "0006"},
    {'J', "363120100102"},
    {'K', "0006 461340"},
    {'L', "060040"},
    {'M', "0006 0622 2246 4640"},
    {'N', "0006 0640 4046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "46160504133342413000"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "0620 2046"},
    {'W', "0600 0024 2440 4046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "0646 4600 0040"},
    {'0', "100105162635312010"},
    {'1', "051610"},
    {'2', "0516364544010040"},
    {'3', "063645443313 3342413000"},
    {'4', "060242 3530"},
    {'5', "4606043443413000"},
    {'6', "36160501103041433404"},
    {'7', "064610"},
    {'8', "130405163645443313 130201103041423313"},
    {'9', "10304145361605031242"},
    {'&', "40141526353402011020 2042"},
    {'$', "451504133342310101 2620"},
    {'-', "0323"},
    {'+', "0343 2125"},
    {'.', "0000"},
    {'\'', "0605"},
    {'!', "0602 0000"},
    {' ', ""},
};

constexpr float SignPen = 0.1f;  // half a stroke's width
// Pen centres rise from 0.1 to 0.1 + 6 * 0.1333 = 0.9, so the strokes' outer edges reach 0 and 1.
constexpr glm::vec2 SignGridStep{0.115f, (1 - 2 * SignPen) / 6};
constexpr float SignLetterGap = 0.33f;

const SignGlyph* FindSignGlyph(char character) {
    // The cast is needed because toupper is undefined for most negative char values.
    const int capital = std::toupper(static_cast<unsigned char>(character));
    const auto found = std::ranges::find(SignGlyphs, capital, &SignGlyph::Character);
    return found == std::end(SignGlyphs) ? nullptr : found;
}

glm::vec2 LeftOf(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

// One quadrilateral a segment, mitred where segments meet and squared off at the ends.
void StrokeLine(std::vector<glm::vec2> points, std::vector<LetterStroke>& strokes) {
    // A repeated point would make a segment of no length, which cannot be normalised. A dot such
    // as 0000 shrinks to one point here and gets a second one just above it, so that the end caps
    // can make a square of it.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() == 1) {
        points.push_back(points[0] + glm::vec2(0, 0.001f));
    }
    const size_t last = points.size() - 1;
    const bool closed = points[0] == points[last];
    const auto along = [&](size_t segment) { return glm::normalize(points[segment + 1] - points[segment]); };
    const auto edges = [&](size_t point) {
        const glm::vec2 in = along(point > 0 ? point - 1 : (closed ? last - 1 : 0));
        const glm::vec2 out = along(point < last ? point : (closed ? 0 : last - 1));
        // At a right angle the dot product is 0 and the offset is 0.1 along both axes, an exact
        // mitre. The floor of 0.5 stops sharp corners from growing spikes: the offset stays within
        // twice the pen.
        const glm::vec2 side = LeftOf(in + out) * SignPen / std::max(1 + glm::dot(in, out), 0.5f);
        // -1 at the first point of an open line and 1 at its last, which pushes both ends outwards
        // by half a stroke.
        const float cap = closed ? 0 : static_cast<float>(point == last) - static_cast<float>(point == 0);
        const glm::vec2 middle = points[point] + in * SignPen * cap;
        return std::pair(middle + side, middle - side);
    };
    for (size_t i = 0; i < last; ++i) {
        const auto [startLeft, startRight] = edges(i);
        const auto [endLeft, endRight] = edges(i + 1);
        strokes.push_back({startLeft, endLeft, endRight, startRight});
    }
}

// Returns where the glyph ends.
float StrokeGlyph(const SignGlyph& glyph, float start, std::vector<LetterStroke>& strokes) {
    float end = start;
    std::vector<glm::vec2> points;
    for (size_t i = 0; i < glyph.Lines.size(); i += 2) {
        points.push_back(glm::vec2(start, SignPen) +
                         glm::vec2(glyph.Lines[i] - '0', glyph.Lines[i + 1] - '0') * SignGridStep);
        end = std::max(end, points.back().x);
        if (i + 2 == glyph.Lines.size() || glyph.Lines[i + 2] == ' ') {
            StrokeLine(std::exchange(points, {}), strokes);
            // Steps over the space, so that the next pair starts on a digit.
            ++i;
        }
    }
    return end;
}

}  // namespace

bool SignFontCovers(std::string_view text) {
    return std::ranges::all_of(text, FindSignGlyph);
}

std::vector<LetterStroke> LetterSign(std::string_view text) {
    std::vector<LetterStroke> strokes;
    // Cancels the gap before the first glyph. A space has no lines and ends where it starts, so it
    // only adds one more gap.
    float end = -SignLetterGap;
    for (const char character : text) {
        if (const SignGlyph* glyph = FindSignGlyph(character)) {
            end = StrokeGlyph(*glyph, end + SignLetterGap, strokes);
        }
    }
    for (LetterStroke& stroke : strokes) {
        for (glm::vec2& corner : stroke) {
            corner.x -= end / 2;
        }
    }
    return strokes;
}

}  // namespace cr
