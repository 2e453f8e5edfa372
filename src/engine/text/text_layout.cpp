#include "engine/text/text_layout.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace tidelark {
namespace {

/// A box that was sized from a measurement must hold its text despite rounding.
constexpr float slack = 0.01f;
/// The top and bottom of a line are mostly blank, and may pass the box.
const Vector2 allowance{slack, 0.2f};

float limitOf(float side) {
    return side > 0 ? side : TextFormat::unbounded;
}

/// Lengths are in ems.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float scale = 0;
    bool splitsWord = false;
    bool ellipsis = false;

    float height() const { return (Font::ascent + Font::descent) * scale; }
};

class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextFormat& format) : _text(text), _format(format) {}

    void breakLines(float width) {
        _lines.clear();
        const float limit = _format.wrap ? width + slack : TextFormat::unbounded;
        for (std::size_t begin = 0; begin < _text.characters.size(); begin = _lines.back().end)
            _lines.push_back(nextLine(begin, limit));
    }

    Vector2 extent() const {
        Vector2 extent;
        for (const Line& line : _lines) {
            extent.x = std::max(extent.x, line.width);
            extent.y += line.height() * (&line == &_lines.back() ? 1 : _format.lineSpacing);
        }
        return extent;
    }

    /// Breaks the lines for the largest size at which they fit, and returns that size.
    float shrinkToFit(Vector2 box) {
        float tooLarge = _format.size;
        if (fits(box / tooLarge) || _format.minSize >= tooLarge) return tooLarge;

        float size = std::max(_format.minSize, 1.0f);
        while (tooLarge - size > 0.25f) {
            const float middle = (size + tooLarge) / 2;
            (fits(box / middle) ? size : tooLarge) = middle;
        }
        breakLines(box.x / size);
        return size;
    }

    void cutToFit(Vector2 box) {
        while (_lines.size() > 1 && extent().y > box.y + allowance.y) {
            _lines.pop_back();
            _lines.back().ellipsis = true;
        }
        for (Line& line : _lines)
            if (line.ellipsis || line.width > box.x + slack) endWithEllipsis(line, box.x);
    }

    TextLayout place(const Rect& box, float size) const {
        TextLayout layout{.lineCount = int(_lines.size()), .fontSize = size, .extent = extent() * size};
        layout.characters.resize(_text.characters.size());
        float top = box.yMax() - (box.height - layout.extent.y) * float(_format.verticalAlign) / 2;
        for (const Line& line : _lines) {
            const float left = box.x + (box.width - line.width * size) * float(_format.align) / 2;
            placeLine(line, {left, top - Font::ascent * line.scale * size}, layout);
            top -= line.height() * _format.lineSpacing * size;
            layout.truncated |= line.ellipsis;
        }
        return layout;
    }

private:
    float advanceOf(std::size_t index) const {
        const ShapedCharacter& character = _text.characters[index];
        return character.glyphCount ? character.advance + _format.letterSpacing : 0;
    }

    std::size_t endOfInk(const Line& line) const {
        std::size_t end = line.end;
        while (end > line.begin && _text.characters[end - 1].blank) --end;
        return end;
    }

    Line measured(Line line) const {
        line.width = 0;
        for (std::size_t i = line.begin, end = endOfInk(line); i < end; ++i) line.width += advanceOf(i);
        for (std::size_t i = line.begin; i < line.end; ++i)
            line.scale = std::max(line.scale, _text.text.styles[i].scale);
        return line;
    }

    Line nextLine(std::size_t begin, float limit) const {
        std::size_t lastBreak = begin;
        float width = 0;
        for (std::size_t i = begin; i < _text.characters.size(); ++i) {
            const ShapedCharacter& character = _text.characters[i];
            width += advanceOf(i);
            if (width > limit && i > begin && !character.blank && character.glyphCount) {
                const bool splitsWord = lastBreak == begin;
                return measured({.begin = begin, .end = splitsWord ? i : lastBreak, .splitsWord = splitsWord});
            }
            if (character.breakAfter == LineBreak::Required) return measured({begin, i + 1});
            if (character.breakAfter == LineBreak::Allowed) lastBreak = i + 1;
        }
        return measured({begin, _text.characters.size()});
    }

    bool fits(Vector2 box) {
        breakLines(box.x);
        return glm::all(glm::lessThanEqual(extent(), box + allowance)) &&
               std::ranges::none_of(_lines, &Line::splitsWord);
    }

    const Font& ellipsisFont() const { return Font::forCharacter(U'…', _text.weight); }
    FontGlyph ellipsis() const { return ellipsisFont().shape(U"…", 0, 1, TextDirection::LeftToRight).front(); }

    void endWithEllipsis(Line& line, float width) const {
        const float room = ellipsis().advance;
        float used = room;
        std::size_t end = line.begin;
        while (end < line.end && (used += advanceOf(end)) <= width + slack) ++end;
        line.end = end;
        line.end = endOfInk(line);
        line = measured(line);
        line.width += room;
        line.ellipsis = true;
    }

    /// The line's characters from left to right, then its trailing blanks.
    std::vector<std::int32_t> visualOrder(const Line& line) const {
        std::vector<UBiDiLevel> levels;
        for (std::size_t i = line.begin, end = endOfInk(line); i < end; ++i)
            levels.push_back(_text.characters[i].level);
        std::vector<std::int32_t> order(line.end - line.begin);
        std::iota(order.begin(), order.end(), 0);
        if (!levels.empty()) ubidi_reorderVisual(levels.data(), int(levels.size()), order.data());
        return order;
    }

    void placeLine(const Line& line, Vector2 pen, TextLayout& layout) const {
        const auto placeEllipsis = [&] {
            const FontGlyph glyph = ellipsis();
            const auto character = std::uint32_t(std::max(line.end, line.begin + 1) - 1);
            layout.glyphs.push_back({&ellipsisFont(), glyph.id, character, pen, layout.fontSize});
            pen.x += glyph.advance * layout.fontSize;
        };
        const bool endsOnTheLeft = _text.characters[line.begin].level % 2;
        if (line.ellipsis && endsOnTheLeft) placeEllipsis();
        for (const std::int32_t offset : visualOrder(line)) {
            placeCharacter(line.begin + offset, pen, layout);
            pen.x += advanceOf(line.begin + offset) * layout.fontSize;
        }
        if (line.ellipsis && !endsOnTheLeft) placeEllipsis();
    }

    void placeCharacter(std::size_t index, Vector2 pen, TextLayout& layout) const {
        const ShapedCharacter& character = _text.characters[index];
        const float size = layout.fontSize;
        const float height = size * _text.text.styles[index].scale;
        layout.characters[index] = {.visible = !character.blank && character.glyphCount > 0,
                                    .rightToLeft = character.level % 2 == 1,
                                    .bottomLeft = pen - Vector2(0, Font::descent * height),
                                    .topRight = pen + Vector2(character.advance * size, Font::ascent * height)};
        if (character.blank) return;

        float before = 0;
        for (const ShapedGlyph& glyph : std::span(_text.glyphs).subspan(character.firstGlyph, character.glyphCount)) {
            const float x = character.level % 2 ? character.advance - before - glyph.advance : before;
            layout.glyphs.push_back({glyph.font, glyph.id, glyph.character, pen + (Vector2(x, 0) + glyph.offset) * size,
                                     glyph.scale * size});
            before += glyph.advance;
        }
    }

    const ShapedText& _text;
    const TextFormat& _format;
    std::vector<Line> _lines;
};

} // namespace

TextLayout layOutText(const ShapedText& text, const TextFormat& format, const Rect& box) {
    const Vector2 room(limitOf(box.width), limitOf(box.height));
    Typesetter typesetter(text, format);
    const float size = typesetter.shrinkToFit(room);
    if (format.overflow == TextOverflow::Ellipsis) typesetter.cutToFit(room / size);
    return typesetter.place(box, size);
}

Vector2 measureText(const ShapedText& text, const TextFormat& format, float width) {
    Typesetter typesetter(text, format);
    typesetter.breakLines(limitOf(width) / format.size);
    return typesetter.extent() * format.size;
}

} // namespace tidelark
