/*
 * Parses rich or plain text into symbols with a code, a tint and an alpha, and lays them out with
 * a real font into lines and pens. The layout tests take a natural width from an unbounded box
 * first and derive narrower boxes from it, so they need no fixed glyph widths.
 */
#include "engine/canvas/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/canvas/text/font.h"

namespace cr {
namespace {

TEST(RichText, TagsVanishAndAnythingElseStays) {
    // A sprite tag vanishes with its picture, and a stray closing tag vanishes too. Unknown tags
    // and tags with a malformed value stay as text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#3DC33B>12</color>/40", "12/40"},
        {"<color=\"red\">open to the end", "open to the end"},
        {"5 <sprite name=\"cash\">é</color>", "5 é"},
        {"a < b > c <b> <color=#12> <alpha=#GG> <", "a < b > c <b> <color=#12> <alpha=#GG> <"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(StripRichText(text), plain);
    }
}

TEST(RichText, ColoursNestAndAlphaHoldsUntilChanged) {
    const auto symbols = ParseRichText("<color=#FF000080>a<color=white><alpha=#33>b</color>c</color><alpha=#FF>d");
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols[0].Tint, Color::Parse("#FF000080"));
    EXPECT_EQ(symbols[1].Tint, Color::White());
    EXPECT_EQ(symbols[2].Tint, symbols[0].Tint);
    // Alpha is no part of the colour nesting: 0x33 / 255 = 0.2 outlives the closing tag, while the
    // tint falls back to the outer colour.
    EXPECT_FLOAT_EQ(symbols[2].Alpha, 0.2f);
    EXPECT_FALSE(symbols[3].Tint);
    EXPECT_EQ(symbols[3].Alpha, 1);
}

TEST(RichText, BrokenUtf8CostsOnlyItsOwnCharacter) {
    std::u32string codes;
    for (const TextSymbol& symbol : ParsePlainText("€\xC3z\x80\xE2\x82")) {
        codes += symbol.Code;
    }
    // The lead byte C3 lacks its second byte but must not swallow the z. The cut-off pair E2 82
    // becomes one replacement character, not two.
    EXPECT_TRUE(codes == U"€\uFFFDz\uFFFD\uFFFD");
}

class TextLayoutTest : public testing::Test {
protected:
    // Reads _format at the time of the call, so a test may change it between two layouts.
    TextLayout LayOut(std::string_view text, Vec2 box = Vec2(TextLayout::Unbounded)) const {
        return LayOutText(ParseRichText(text), _font, _format, box);
    }

    Font _font{CR_FONT_DIR "/LeagueSpartan-Bold.otf"};
    TextFormat _format{.FontSize = 50};
};

TEST_F(TextLayoutTest, BreaksAtSpacesAndInsideOnlyWordsThatCannotFit) {
    const float width = LayOut("Copper Row").Size.x;
    EXPECT_EQ(LayOut("Copper Row", {width, 500}).LineCount, 1);
    // Pen 7 belongs to the R, after six letters and a space; x = 0 means that it starts a line.
    EXPECT_EQ(LayOut("Copper Row", {width - 1, 500}).Pens[7].x, 0);
    EXPECT_EQ(LayOut("Copper\n\nRow").LineCount, 3);
    EXPECT_EQ(LayOut("Row", {0, 500}).LineCount, 3);
    // There is one pen more than there are symbols, for the end of the text.
    EXPECT_EQ(LayOut("").Pens.size(), 1u);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordButNotBelowTheLeastSize) {
    const float width = LayOut("Speakeasy").Size.x * 0.8f;
    _format.MinFontSize = 30;
    const TextLayout shrunk = LayOut("Speakeasy", {width, 500});
    EXPECT_EQ(shrunk.LineCount, 1);
    // At 80% of its width at size 50 the word fits at about 40, and the tolerance leaves room for
    // a search in steps.
    EXPECT_NEAR(shrunk.FontSize, 39, 1.1);
    EXPECT_EQ(LayOut("Speakeasy", {10, 10}).FontSize, 30);
}

TEST_F(TextLayoutTest, AlignsAndKerns) {
    _format.Alignment = {1, 0.5f};
    const TextLayout layout = LayOut("AV", {400, 200});
    EXPECT_NEAR(layout.Pens.back().x, 400, 0.01);
    // Pens lie on the baseline with y growing downwards: half the capital height, 0.5 * 50 = 25
    // times CapHeight, below the middle of the box centres the capitals.
    EXPECT_NEAR(layout.Pens.back().y, 100 + _font.CapHeight() * 25, 0.01);
    EXPECT_LT(layout.Size.x, LayOut("A").Size.x + LayOut("V").Size.x);
}

}  // namespace
}  // namespace cr
