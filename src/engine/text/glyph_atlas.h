// The distance fields of the glyphs in use, each made when a mesh first asks for it. One page holds the game's
// alphabets; players' names can open more.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

#include <map>
#include <span>

namespace tidelark {

struct AtlasGlyph {
    /// Empty for a glyph without ink.
    Ref<Texture> page;
    /// In ems from the glyph's origin, with room for an outline.
    Rect area;
    Rect uv;
};

class GlyphAtlas {
public:
    /// How far from a glyph's edge, in ems, the field falls from a half to nothing.
    static constexpr float reach = 0.1875f;

    static GlyphAtlas& shared();

    const AtlasGlyph& find(const Font& font, std::uint32_t glyph);
    bool has(const Font& font, std::uint32_t glyph) const { return _glyphs.contains({&font, glyph}); }
    /// Makes the fields of those glyphs that are new side by side on several threads, since a screen's first frame
    /// asks for dozens at once. They take their places in the order given, as `find` would.
    void prepare(std::span<const std::pair<const Font*, std::uint32_t>> glyphs);
    /// Fewer new glyphs than this are made where they are found: a thread costs more than it saves.
    static constexpr std::size_t fewestPrepared = 4;

private:
    AtlasGlyph add(const Font& font, std::uint32_t glyph);
    AtlasGlyph place(const GlyphBounds& ink, const Bitmap& field);
    Vector2Int allocate(Vector2Int size);
    /// The fields of a page's glyphs, for a card that needs the page anew.
    Bitmap drawPage(const Texture& page) const;

    std::map<std::pair<const Font*, std::uint32_t>, AtlasGlyph> _glyphs;
    Ref<Texture> _page;
    Vector2Int _cursor{0};
    int _shelfHeight = 0;
};

} // namespace tidelark
