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

Bitmap drawField(const Font& font, std::uint32_t glyph, Vector2Int size, Vector2Int origin) {
    const auto coverage = font.rasterize(glyph, pixelsPerEm * oversampling, size * oversampling, origin * oversampling);
    Bitmap field(size.x, size.y, PixelFormat::Gray);
    std::ranges::copy(distanceField(coverage, size * oversampling, oversampling, spread), field.bytes().begin());
    return field;
}

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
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

    const Vector2Int low = Vector2Int(glm::floor(ink.min * float(pixelsPerEm))) - spread;
    const Vector2Int size = Vector2Int(glm::ceil(ink.max * float(pixelsPerEm))) + spread - low;
    const Vector2Int topLeft = allocate(size);
    _page->paste(drawField(font, glyph, size, -low), topLeft);

    const Vector2 bottomLeft(topLeft.x, pageSide - topLeft.y - size.y);
    return {_page, Rect::fromMinSize(Vector2(low) / float(pixelsPerEm), Vector2(size) / float(pixelsPerEm)),
            Rect::fromMinSize(bottomLeft / float(pageSide), Vector2(size) / float(pageSide))};
}

Vector2Int GlyphAtlas::allocate(Vector2Int size) {
    if (_cursor.x + size.x > pageSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _cursor.y + size.y > pageSide) {
        _page = makeRef<Texture>(Bitmap(pageSide, pageSide, PixelFormat::Gray), TextureSettings{.premultiply = false});
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + Vector2Int(size.x, 0));
}

} // namespace tidelark
