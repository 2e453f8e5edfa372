// Text turned into glyphs, with the places where a line may end. It is measured in ems, so one shaping serves every
// size and box that the layout tries.
#pragma once

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace tidelark {

enum class LineBreak : std::uint8_t { Never, Allowed, Required };

struct ShapedGlyph : FontGlyph {
    /// None for an inline picture.
    const Font* font = nullptr;
    float scale = 1;
};

struct ShapedCharacter {
    /// The character's glyphs. A combining mark has none: it is drawn with its base.
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    float advance = 0;
    /// The bidirectional embedding level; odd levels read from right to left.
    std::uint8_t level = 0;
    LineBreak breakAfter = LineBreak::Never;
    bool blank = false;
};

struct ShapedText {
    /// The side of an inline picture, which is centred on the capitals.
    static constexpr float spriteSize = 1.12f;

    RichText text;
    FontWeight weight = FontWeight::SemiBold;
    std::vector<ShapedCharacter> characters;
    std::vector<ShapedGlyph> glyphs;

    /// Without a `direction`, the first letter decides which way the text reads.
    static ShapedText shape(RichText text, FontWeight weight, std::optional<TextDirection> direction = {});
};

} // namespace tidelark
