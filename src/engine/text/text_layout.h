// Sets shaped text into a box: breaks it into lines, shrinks or cuts what does not fit, and aligns it.
// Positions are in the box's space, y up.
#pragma once

#include "engine/math/rect.h"
#include "engine/text/shaped_text.h"

#include <limits>

namespace tidelark {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };
/// What happens to text that is too large for its box even at the smallest size allowed.
enum class TextOverflow : std::uint8_t { Ellipsis, Spill };

struct TextFormat {
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    float size = 40;
    /// The text shrinks as far as this in order to fit.
    float minSize = unbounded;
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Spill;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineSpacing = 1;
    /// In ems.
    float letterSpacing = 0;
};

struct PlacedGlyph {
    /// None for an inline picture.
    const Font* font = nullptr;
    std::uint32_t id = 0;
    std::uint32_t character = 0;
    /// A glyph's origin on the baseline; a picture's bottom left corner.
    Vector2 origin;
    float size = 0;
};

struct PlacedCharacter {
    /// False for blanks and for what an ellipsis has replaced.
    bool visible = false;
    bool rightToLeft = false;
    Vector2 bottomLeft;
    Vector2 topRight;

    Vector2 center() const { return (bottomLeft + topRight) * 0.5f; }
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedCharacter> characters;
    int lineCount = 0;
    /// The size after shrinking.
    float fontSize = 0;
    Vector2 extent;
    bool truncated = false;
};

/// A box with no width or no height sets no limit that way.
TextLayout layOutText(const ShapedText& text, const TextFormat& format, const Rect& box);
/// The room that the text takes at its full size when lines may be `width` long.
Vector2 measureText(const ShapedText& text, const TextFormat& format, float width = TextFormat::unbounded);

} // namespace tidelark
