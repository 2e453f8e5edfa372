/*
 * Follows text from markup to placed glyphs: tags become styles, styled text is shaped, and the
 * shaped text is laid out in a box by wrapping, shrinking or cutting. The expected numbers rest on
 * a base size of 40, given to each parse.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

ShapedText shaped(std::string_view markup) {
    return ShapedText::shape(RichText::parse(markup, 40), FontWeight::SemiBold);
}

TEST(RichText, ReadsKnownTagsInAnyCaseAndKeepsTheRest) {
    // A tag that is unknown or has a bad value stays as letters, such as a colour of five digits
    // or a size of nan. Stray closing tags vanish, and each invalid byte becomes one replacement
    // character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<B>a</B><I>b</i><#F5F8FB>c</COLOR>", "abc"},
        {"1 < 2 <u>and</u> <b", "1 < 2 <u>and</u> <b"},
        {"<color=#12345>a<size=big>b<size=nan>", "<color=#12345>a<size=big>b<size=nan>"},
        {"</color></size>a<br>b<sprite name=\"\">", "a\nb"},
        {"a\xC3(\xFF", "a\uFFFD(\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::parse(markup, 40).plainText(), plain);
}

TEST(RichText, NestsColoursAndSizesAndNamesPictures) {
    const auto text =
        RichText::parse("<#f00>a<color=#00ff0080><size=20>b</size></color>c<SPRITE NAME=\"Star\"><sprite=2>", 40);
    // Style 1 belongs to b: its size of 20 against the base of 40 gives 0.5. After both closing
    // tags c falls back to the outer red at full scale.
    EXPECT_EQ(text.styles[1].color, 0x00FF0080u);
    EXPECT_EQ(text.styles[1].scale, 0.5f);
    EXPECT_EQ(text.styles[2], (CharacterStyle{.color = 0xFF0000FFu}));
    EXPECT_EQ(text.sprites, (std::vector<std::string>{"star", "2"}));
}

TEST(TextLayout, WrapsAtWordsAndFitsTheBoxItMeasured) {
    const auto text = shaped("The fish got away\nagain");
    const TextFormat format{.minSize = 10, .wrap = true, .overflow = TextOverflow::Ellipsis};
    // The box is exactly as large as measured, so a rounding difference between measuring and
    // layout would show up as an extra line.
    EXPECT_EQ(layOutText(text, format, Rect::fromMinSize({}, measureText(text, format))).lineCount, 2);

    const TextLayout narrow = layOutText(text, format, Rect::fromMinSize({}, measureText(text, format, 200)));
    EXPECT_EQ(narrow.lineCount, 3);
    EXPECT_EQ(narrow.fontSize, 40);
    // Index 3 is the blank after "The", and index 9 is the g of "got", which starts the second
    // line at the left edge.
    EXPECT_FALSE(narrow.characters[3].visible);
    EXPECT_EQ(narrow.characters[9].bottomLeft.x, 0);
}

TEST(TextLayout, ShrinksBeforeSplittingAWordAndThenCuts) {
    const auto text = shaped("Angelrutenverbesserung");
    const TextFormat format{.minSize = 20, .wrap = true, .overflow = TextOverflow::Ellipsis};
    const TextLayout shrunk = layOutText(text, format, {0, 0, 300, 200});
    EXPECT_EQ(shrunk.lineCount, 1);
    // The size drops only as far as needed, so the word nearly fills the width of 300.
    EXPECT_NEAR(shrunk.extent.x, 298, 2.5);

    // Even at the smallest size the word is too wide for 100, and 0.5 leaves no room for a letter;
    // the layout must still finish and mark the text as cut.
    for (const float width : {100.0f, 0.5f}) {
        const TextLayout cut = layOutText(text, format, {0, 0, width, 30});
        EXPECT_TRUE(cut.truncated);
        EXPECT_LE(cut.extent.x, 100);
        EXPECT_FALSE(cut.characters.back().visible);
    }
}

TEST(TextLayout, SetsArabicFromRightToLeftInTheFallbackFont) {
    const TextLayout layout = layOutText(shaped("سمك 12"), {}, {0, 0, 500, 100});
    const auto left = [&](int index) { return layout.characters[index].bottomLeft.x; };
    // Characters keep their reading order while positions run leftwards. The digits 4 and 5 lie
    // left of the word but run left to right between themselves.
    EXPECT_GT(left(0), left(2));
    EXPECT_GT(left(2), left(5));
    EXPECT_GT(left(5), left(4));
    // Glyph 0 is the missing glyph of a font.
    for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.id, 0u);
}

} // namespace
} // namespace tidelark
