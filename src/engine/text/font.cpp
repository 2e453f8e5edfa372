/*
 * Opens one font file twice, with FreeType for drawing outlines and with HarfBuzz for shaping and
 * measuring, and scales HarfBuzz's font units to ems. Glyph numbers from shape are what bounds and
 * rasterize take. Both libraries keep working state in the font, so even the const methods must
 * not run on two threads at once for the same font.
 */
#include "engine/text/font.h"

#include "platform/errors.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>

namespace tidelark {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

constexpr std::string_view fontFolder = "/usr/share/fonts/truetype";

/// A font file that is opened when a character first needs it.
struct InstalledFont {
    std::string_view file;
    std::unique_ptr<Font> font;

    const Font& get() {
        if (!font) font = std::make_unique<Font>(std::filesystem::path(fontFolder) / file);
        return *font;
    }
};

} // namespace

// Members are destroyed from the last to the first, so the FreeType face goes before its library.
// FT_Done_FreeType would otherwise free the face first, and FT_Done_Face would then free it again.
struct Font::Faces {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    float emsPerUnit = 0;
};

const Font& Font::forCharacter(char32_t character, FontWeight weight) {
    // Process-wide: the typefaces are the same for every game, and only one game runs at a time.
    static std::array<InstalledFont, 3> preferred{
        {{"manrope/Manrope-Medium.ttf"}, {"manrope/Manrope-SemiBold.ttf"}, {"manrope/Manrope-ExtraBold.ttf"}}};
    static InstalledFont fallback{"dejavu/DejaVuSans.ttf"};
    static InstalledFont boldFallback{"dejavu/DejaVuSans-Bold.ttf"};

    // The array follows the order of FontWeight, whose value is the index.
    const Font& font = preferred[std::size_t(weight)].get();
    // Control characters have nothing to draw, so they do not cause a fallback to be opened.
    if (character < U' ' || font.has(character)) return font;
    // SemiBold falls back to the regular face too. The fallback is returned even if it lacks the
    // character as well.
    return (weight == FontWeight::ExtraBold ? boldFallback : fallback).get();
}

Font::Font(const std::filesystem::path& file) : _faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw Exception("FreeType did not start");
    // Owned at once, so that an exception further down still releases it.
    _faces->library.reset(library);

    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &outlines))
        throw IoError(fmt::format("Cannot read the font {}. Run ./play to install it.", file.string()));
    _faces->outlines.reset(outlines);

    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
    // two owners may let go at the end of the constructor.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    _faces->shaper.reset(hb_font_create(face.get()));
    // A new HarfBuzz font is scaled to its units per em. With 2000 of them, an advance of 1000
    // comes out as 0.5 em.
    _faces->emsPerUnit = 1.0f / float(hb_face_get_upem(face.get()));
}

// Defined here, where Faces is complete, as unique_ptr needs to delete it.
Font::~Font() = default;

bool Font::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_faces->shaper.get(), character, &glyph);
}

std::vector<FontGlyph> Font::shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                   TextDirection direction) const {
    // Without ligatures every letter can be animated alone, and takes its own place under a caret.
    static constexpr hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, 0, unsigned(-1)},
        {HB_TAG('c', 'a', 'l', 't'), 0, 0, unsigned(-1)},
    };

    hb_buffer_t* buffer = _faces->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text is passed along with the range, so that letters next to its ends can affect
    // the shaping, as in Arabic. It also makes the clusters count from the start of the text, not
    // from `begin`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                        int(end - begin));
    hb_buffer_set_direction(buffer, direction == TextDirection::RightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, the script and the language; the direction set above
    // stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_faces->shaper.get(), buffer, features, std::size(features));
    // HarfBuzz gives right-to-left glyphs from left to right as they are seen; reversed, they are
    // in reading order.
    if (direction == TextDirection::RightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float scale = _faces->emsPerUnit;
    std::vector<FontGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(positions[i].x_advance) * scale,
                     Vector2(positions[i].x_offset, positions[i].y_offset) * scale};
    }
    return glyphs;
}

GlyphBounds Font::bounds(std::uint32_t glyph) const {
    hb_glyph_extents_t extents{};
    // The y bearing is the top of the ink and the height is negative: 700 and -710 give a bottom
    // of -10. A glyph without extents leaves an empty box.
    hb_font_get_glyph_extents(_faces->shaper.get(), glyph, &extents);
    return {Vector2(extents.x_bearing, extents.y_bearing + extents.height) * _faces->emsPerUnit,
            Vector2(extents.x_bearing + extents.width, extents.y_bearing) * _faces->emsPerUnit};
}

std::vector<std::uint8_t> Font::rasterize(std::uint32_t glyph, int pixelsPerEm, Vector2Int size,
                                          Vector2Int origin) const {
    std::vector<std::uint8_t> coverage(std::size_t(size.x) * size.y);
    FT_Face face = _faces->outlines.get();
    // Both calls return nonzero on failure, and the picture is then blank. Embedded bitmaps are
    // refused because the steps below need an outline.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return coverage;

    // FreeType measures a scaled outline in 64ths of a pixel.
    constexpr int unitsPerPixel = 64;
    FT_Outline_Translate(&face->glyph->outline, origin.x * unitsPerPixel, origin.y * unitsPerPixel);
    // A positive pitch makes the top row come first in the buffer.
    const FT_Bitmap target{.rows = unsigned(size.y),
                           .width = unsigned(size.x),
                           .pitch = size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_faces->library.get(), &face->glyph->outline, &target);
    return coverage;
}

} // namespace tidelark
