#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

// Fields made together on several threads take the places that one at a time would give them; the blank is left out
// and glyphs already known keep theirs.
TEST(GlyphAtlas, GlyphsPreparedTogetherLieWhereFindingThemAloneWouldPutThem) {
    const auto glyphsOf = [](std::string_view text) {
        const TextLayout layout =
            layOutText(ShapedText::shape(RichText::parse(text, 40), FontWeight::Regular), {}, {0, 0, 2000, 100});
        std::vector<std::pair<const Font*, std::uint32_t>> glyphs;
        for (const PlacedGlyph& glyph : layout.glyphs)
            if (glyph.font) glyphs.emplace_back(glyph.font, glyph.id);
        return glyphs;
    };
    const auto known = glyphsOf("Ab");
    const auto wanted = glyphsOf("Ab quick brown fox, Жжёт 12!");
    GlyphAtlas alone, together;
    for (const auto& [font, glyph] : known) {
        alone.find(*font, glyph);
        together.find(*font, glyph);
    }
    together.prepare(wanted);
    for (const auto& [font, glyph] : wanted) {
        const AtlasGlyph &expected = alone.find(*font, glyph), &prepared = together.find(*font, glyph);
        EXPECT_EQ(bool(expected.page), bool(prepared.page)) << glyph;
        EXPECT_EQ(expected.uv, prepared.uv) << glyph;
        EXPECT_EQ(expected.area, prepared.area) << glyph;
    }
}

} // namespace
} // namespace tidelark
