#include "engine/text/glyph_atlas.h"

#include "engine/runtime/frame_system.h"
#include "engine/text/distance_field.h"

namespace tidelark {
namespace {

constexpr int pageSide = 2048;
constexpr int pixelsPerEm = 64;
constexpr int spread = int(GlyphAtlas::reach * pixelsPerEm);
constexpr int oversampling = 3;

const FrameSystem atlasSystem(FramePhase::Render, nullptr, [] { GlyphAtlas::shared() = {}; });

/// The corner of a glyph's field below and left of its origin, in pixels, and its size.
std::pair<Vector2Int, Vector2Int> cellOf(const GlyphBounds& ink) {
    const Vector2Int low = Vector2Int(glm::floor(ink.min * float(pixelsPerEm))) - spread;
    return {low, Vector2Int(glm::ceil(ink.max * float(pixelsPerEm))) + spread - low};
}

Bitmap drawField(const Font& font, std::uint32_t glyph, Vector2Int size, Vector2Int origin) {
    const auto coverage = font.rasterize(glyph, pixelsPerEm * oversampling, size * oversampling, origin * oversampling);
    Bitmap field(size.x, size.y, PixelFormat::Gray);
    std::ranges::copy(distanceField(coverage, size * oversampling, oversampling, spread), field.bytes().begin());
    return field;
}

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static thread_local GlyphAtlas atlas;
    return atlas;
}

const AtlasGlyph& GlyphAtlas::find(const Font& font, std::uint32_t glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace({&font, glyph});
    if (isNew) entry->second = add(font, glyph);
    return entry->second;
}

AtlasGlyph GlyphAtlas::add(const Font& font, std::uint32_t glyph) {
    const GlyphBounds ink = font.bounds(glyph);
    if (ink.empty()) return {};

    const auto [low, size] = cellOf(ink);
    const Vector2Int topLeft = allocate(size);
    _page->paste(drawField(font, glyph, size, -low), topLeft);

    const Vector2 bottomLeft(topLeft.x, pageSide - topLeft.y - size.y);
    return {_page, Rect::fromMinSize(Vector2(low) / float(pixelsPerEm), Vector2(size) / float(pixelsPerEm)),
            Rect::fromMinSize(bottomLeft / float(pageSide), Vector2(size) / float(pageSide))};
}

Bitmap GlyphAtlas::drawPage(const Texture& page) const {
    Bitmap fields(pageSide, pageSide, PixelFormat::Gray);
    for (const auto& [key, entry] : _glyphs) {
        if (entry.page.get() != &page) continue;
        const auto [low, size] = cellOf(key.first->bounds(key.second));
        const Vector2Int topLeft(int(entry.uv.x * pageSide), pageSide - int(entry.uv.y * pageSide) - size.y);
        fields.paste(drawField(*key.first, key.second, size, -low), topLeft);
    }
    return fields;
}

Vector2Int GlyphAtlas::allocate(Vector2Int size) {
    if (_cursor.x + size.x > pageSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _cursor.y + size.y > pageSide) {
        // Only the card holds the fields: a copy here would be as large, for a picture that changes a glyph at a time.
        _page = Texture::keptOnCard({pageSide, pageSide}, PixelFormat::Gray, {.premultiply = false},
                                    [this](const Texture& page) { return drawPage(page); });
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + Vector2Int(size.x, 0));
}

} // namespace tidelark
