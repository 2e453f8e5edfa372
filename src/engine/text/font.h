// The typefaces. A font shapes runs of text and draws the coverage of single glyphs; all its metrics are in ems.
#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace tidelark {

enum class FontWeight : std::uint8_t { Regular, SemiBold, ExtraBold };
enum class TextDirection : std::uint8_t { LeftToRight, RightToLeft };

struct FontGlyph {
    std::uint32_t id = 0;
    /// The index of the first character that the glyph stands for.
    std::uint32_t character = 0;
    float advance = 0;
    Vector2 offset;
};

/// The box around a glyph's ink, from its origin on the baseline, y up.
struct GlyphBounds {
    Vector2 min;
    Vector2 max;

    bool empty() const { return max.x <= min.x || max.y <= min.y; }
};

class Font {
public:
    /// Every face is set to these, so that a fallback glyph never moves a line.
    static constexpr float ascent = 0.96f;
    static constexpr float descent = 0.24f;
    static constexpr float capHeight = 0.72f;

    /// Manrope in that weight, or DejaVu Sans for a character that Manrope lacks.
    static const Font& forCharacter(char32_t character, FontWeight weight);

    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool has(char32_t character) const;
    /// Shapes `text[begin, end)`, which reads one way in one script. The glyphs come in reading order.
    std::vector<FontGlyph> shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                 TextDirection direction) const;
    GlyphBounds bounds(std::uint32_t glyph) const;
    /// One byte a pixel, top row first, with the glyph's origin at `origin` pixels from the bottom left.
    std::vector<std::uint8_t> rasterize(std::uint32_t glyph, int pixelsPerEm, Vector2Int size, Vector2Int origin) const;

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

} // namespace tidelark
