/*
 * Packs distance fields of glyphs into large texture pages and remembers where each one lies. A
 * glyph comes in through find, one at a time, or through prepare, which makes the fields of a
 * large batch on several threads; both end in place, which takes room from allocate and pastes the
 * field. cellOf gives a glyph the same cell each time, so a page can be drawn again from the
 * recorded glyphs alone.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/runtime/frame_system.h"
#include "engine/text/distance_field.h"

#include <future>
#include <set>

namespace tidelark {
namespace {

constexpr int pageSide = 2048;
constexpr int pixelsPerEm = 64;
// The reach, given in ems, in pixels of the field.
constexpr int spread = int(GlyphAtlas::reach * pixelsPerEm);
constexpr int oversampling = 3;

const FrameSystem atlasSystem(FramePhase::Render, nullptr, [] { GlyphAtlas::shared() = {}; });

/// The corner of a glyph's field below and left of its origin, in pixels, and its size.
std::pair<Vector2Int, Vector2Int> cellOf(const GlyphBounds& ink) {
    // Rounded outwards to whole pixels, with the spread added on each side. Ink from 0.05 to 0.5
    // em covers 3.2 to 32 pixels, so the cell starts at 3 - spread and is 29 + 2 * spread wide.
    const Vector2Int low = Vector2Int(glm::floor(ink.min * float(pixelsPerEm))) - spread;
    return {low, Vector2Int(glm::ceil(ink.max * float(pixelsPerEm))) + spread - low};
}

std::vector<std::uint8_t> coverageOf(const Font& font, std::uint32_t glyph, Vector2Int size, Vector2Int origin) {
    // All three measures grow by the same factor, which distanceField takes out again.
    return font.rasterize(glyph, pixelsPerEm * oversampling, size * oversampling, origin * oversampling);
}

Bitmap fieldOf(std::span<const std::uint8_t> coverage, Vector2Int size) {
    Bitmap field(size.x, size.y, PixelFormat::Gray);
    std::ranges::copy(distanceField(coverage, size * oversampling, oversampling, spread), field.bytes().begin());
    return field;
}

Bitmap drawField(const Font& font, std::uint32_t glyph, Vector2Int size, Vector2Int origin) {
    return fieldOf(coverageOf(font, glyph, size, origin), size);
}

constexpr std::size_t glyphsPerThread = GlyphAtlas::fewestPrepared / 2;
constexpr std::size_t mostThreads = 4;

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static thread_local GlyphAtlas atlas;
    return atlas;
}

const AtlasGlyph& GlyphAtlas::find(const Font& font, std::uint32_t glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace({&font, glyph});
    // A glyph without ink gets an entry too, with no page, so it is measured only once.
    if (isNew) entry->second = add(font, glyph);
    return entry->second;
}

void GlyphAtlas::prepare(std::span<const std::pair<const Font*, std::uint32_t>> glyphs) {
    struct New {
        std::pair<const Font*, std::uint32_t> key;
        GlyphBounds ink;
        std::vector<std::uint8_t> coverage;
        Bitmap field;
    };
    std::vector<New> fresh;
    std::set<std::pair<const Font*, std::uint32_t>> seen;
    for (const auto& key : glyphs) {
        // Skips what the atlas already has and what came earlier in this span.
        if (_glyphs.contains(key) || !seen.insert(key).second) continue;
        const GlyphBounds ink = key.first->bounds(key.second);
        if (!ink.empty()) fresh.push_back({key, ink});
    }
    // A small batch is left to find, which adds its glyphs as they are asked for.
    if (fresh.size() < fewestPrepared) return;

    // The faces are not to be shared between threads; only the fields are made on others.
    for (New& glyph : fresh) {
        const auto [low, size] = cellOf(glyph.ink);
        glyph.coverage = coverageOf(*glyph.key.first, glyph.key.second, size, -low);
    }
    // The check above makes this at least 2. Twice the smallest batch gives 4, which is also the
    // most.
    const std::size_t threads = std::min(mostThreads, fresh.size() / glyphsPerThread);
    const auto makeFields = [&fresh, threads](std::size_t first) {
        // Each thread takes every `threads`-th glyph: of four, the second takes 1, 5, 9 and so on.
        // No two write to the same entry, so no lock is needed.
        for (std::size_t index = first; index < fresh.size(); index += threads) {
            New& glyph = fresh[index];
            glyph.field = fieldOf(glyph.coverage, cellOf(glyph.ink).second);
        }
    };
    std::vector<std::future<void>> others;
    for (std::size_t thread = 1; thread < threads; ++thread)
        others.push_back(std::async(std::launch::async, makeFields, thread));
    makeFields(0);
    // Waits for the thread and passes on its exception. The fields may be read only after this.
    for (auto& other : others) other.get();

    // Placing moves the cursor and changes the page, so it stays on the calling thread.
    for (const New& glyph : fresh) _glyphs.emplace(glyph.key, place(glyph.ink, glyph.field));
}

AtlasGlyph GlyphAtlas::add(const Font& font, std::uint32_t glyph) {
    const GlyphBounds ink = font.bounds(glyph);
    if (ink.empty()) return {};
    const auto [low, size] = cellOf(ink);
    return place(ink, drawField(font, glyph, size, -low));
}

AtlasGlyph GlyphAtlas::place(const GlyphBounds& ink, const Bitmap& field) {
    const auto [low, size] = cellOf(ink);
    const Vector2Int topLeft = allocate(size);
    _page->paste(field, topLeft);

    // Pixels count down from the top of the page, uv up from the bottom. A cell 80 high at the
    // very top has its lower edge at 2048 - 0 - 80 = 1968.
    const Vector2 bottomLeft(topLeft.x, pageSide - topLeft.y - size.y);
    return {_page, Rect::fromMinSize(Vector2(low) / float(pixelsPerEm), Vector2(size) / float(pixelsPerEm)),
            Rect::fromMinSize(bottomLeft / float(pageSide), Vector2(size) / float(pageSide))};
}

Bitmap GlyphAtlas::drawPage(const Texture& page) const {
    Bitmap fields(pageSide, pageSide, PixelFormat::Gray);
    for (const auto& [key, entry] : _glyphs) {
        if (entry.page.get() != &page) continue;
        const auto [low, size] = cellOf(key.first->bounds(key.second));
        // Undoes the conversion in place. The page side is a power of two, so the division and
        // multiplication are exact and the cast cuts nothing off.
        const Vector2Int topLeft(int(entry.uv.x * pageSide), pageSide - int(entry.uv.y * pageSide) - size.y);
        fields.paste(drawField(*key.first, key.second, size, -low), topLeft);
    }
    return fields;
}

Vector2Int GlyphAtlas::allocate(Vector2Int size) {
    // Cells stand side by side on shelves. At x = 2000 a cell 80 wide would end at 2080, past
    // 2048, so a new shelf starts below the tallest cell of this one.
    if (_cursor.x + size.x > pageSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    // Glyphs already placed keep the old page through their entries; only new ones go to the next.
    if (!_page || _cursor.y + size.y > pageSide) {
        // Only the card holds the fields: a copy here would be as large, for a picture that changes a glyph at a time.
        _page = Texture::keptOnCard({pageSide, pageSide}, PixelFormat::Gray, {.premultiply = false},
                                    [this](const Texture& page) { return drawPage(page); });
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    // Returns the corner for this cell and moves the cursor to its right edge.
    return std::exchange(_cursor, _cursor + Vector2Int(size.x, 0));
}

} // namespace tidelark
