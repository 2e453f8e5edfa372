#include "engine/text/text_quads.h"

#include "engine/math/rotation.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_sprites.h"

namespace tidelark {
namespace {

constexpr float italicSlant = 0.2f;
constexpr float levelsPerEm = 0.5f / GlyphAtlas::reach;
/// Any lower, and the rim of a glyph's cell would show.
constexpr float lowestEdge = 0.07f;

struct Layer {
    /// None for the face, which has the character's own colour.
    std::optional<Color> color;
    float dilate = 0;
    float softness = 0;
    Vector2 offset{0};
};

class QuadBuilder {
public:
    const RichText& text;
    const TextLayout& layout;
    Color labelColor;
    std::span<const CharacterPose> poses;
    std::vector<TextQuad> quads;

    void addGlyphs(const Layer& layer) {
        const float softness = layer.softness * levelsPerEm;
        const float edge = std::max(0.5f - layer.dilate * levelsPerEm, lowestEdge + softness);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (!glyph.font) continue;
            const AtlasGlyph& entry = GlyphAtlas::shared().find(*glyph.font, glyph.id);
            if (!entry.page) continue;

            Color color = colorOf(glyph.character);
            // Layers show through a fading face; fading them faster keeps the text from turning dark.
            if (layer.color) color = layer.color->withAlpha(layer.color->a * color.a * color.a);
            const Rect area = Rect::fromMinSize(entry.area.min() + layer.offset, entry.area.size());
            const float slant = text.styles[glyph.character].italic ? italicSlant : 0;
            quads.push_back({entry.page, cornersOf(glyph, area, slant), entry.uv, color, edge, softness});
        }
    }

    void addPictures() {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.font) continue;
            const Ref<Sprite> sprite = TextSprites::find(text.sprites[text.styles[glyph.character].sprite]);
            if (!sprite) continue;
            const Rect area{0, 0, ShapedText::spriteSize, ShapedText::spriteSize};
            const Color color = Color::white.withAlpha(colorOf(glyph.character).a);
            quads.push_back({sprite->texture, cornersOf(glyph, area, 0), sprite->uvRect(), color});
        }
    }

private:
    Color colorOf(std::size_t character) const {
        const Color base = poses.empty() ? labelColor : poses[character].color.value_or(labelColor);
        const std::optional<std::uint32_t> tagged = text.styles[character].color;
        if (!tagged) return base;
        const Color color = Color32(*tagged >> 24, *tagged >> 16, *tagged >> 8, *tagged);
        return color.withAlpha(color.a * base.a);
    }

    std::array<Vector2, 4> cornersOf(const PlacedGlyph& glyph, const Rect& area, float slant) const {
        std::array corners{area.min(), area.pointAt({0, 1}), area.max(), area.pointAt({1, 0})};
        for (Vector2& corner : corners) corner = glyph.origin + (corner + Vector2(corner.y * slant, 0)) * glyph.size;
        if (poses.empty()) return corners;

        const CharacterPose& pose = poses[glyph.character];
        const Vector2 center = layout.characters[glyph.character].center();
        const Quaternion rotation = fromEuler(pose.rotation);
        for (Vector2& corner : corners)
            corner = center + Vector2(rotation * (Vector3(corner - center, 0) * pose.scale) + pose.offset);
        return corners;
    }
};

} // namespace

std::vector<TextQuad> buildTextQuads(const RichText& text, const TextLayout& layout, Color color,
                                     const TextEffects& effects, std::span<const CharacterPose> poses) {
    QuadBuilder builder{text, layout, color, poses};
    const float outlined = effects.dilate + effects.outline;
    if (effects.shadow != Vector2(0) || effects.shadowDilate > 0 || effects.shadowSoftness > 0)
        builder.addGlyphs(
            {effects.shadowColor, outlined + effects.shadowDilate, effects.shadowSoftness, effects.shadow});
    if (effects.outline > 0) builder.addGlyphs({effects.outlineColor, outlined});
    builder.addGlyphs({.dilate = effects.dilate});
    builder.addPictures();
    return std::move(builder.quads);
}

} // namespace tidelark
