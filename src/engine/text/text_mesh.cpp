#include "engine/text/text_mesh.h"

#include "engine/math/rotation.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_sprites.h"
#include "engine/ui/ui_mesh.h"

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

class MeshBuilder {
public:
    UiMesh& mesh;
    const RichText& text;
    const TextLayout& layout;
    Color labelColor;
    std::span<const CharacterPose> poses;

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
            UiQuad quad = makeQuad(area, entry.uv, color);
            for (UiVertex& vertex : quad) {
                if (text.styles[glyph.character].italic) vertex.position.x += vertex.position.y * italicSlant;
                vertex.edge = edge;
                vertex.softness = softness;
            }
            add(entry.page, quad, glyph);
        }
    }

    void addPictures() {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.font) continue;
            const Ref<Sprite> sprite = TextSprites::find(text.sprites[text.styles[glyph.character].sprite]);
            if (!sprite) continue;
            const Rect area{0, 0, ShapedText::spriteSize, ShapedText::spriteSize};
            const Color color = Color::white.withAlpha(colorOf(glyph.character).a);
            add(sprite->texture, makeQuad(area, sprite->uvRect(), color), glyph);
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

    /// `quad` is in ems from the glyph's origin.
    void add(const Ref<Texture>& texture, UiQuad quad, const PlacedGlyph& glyph) {
        for (UiVertex& vertex : quad) vertex.position = Vector3(glyph.origin, 0) + vertex.position * glyph.size;
        if (!poses.empty()) {
            const CharacterPose& pose = poses[glyph.character];
            const Vector3 center(layout.characters[glyph.character].center(), 0);
            const Quaternion rotation = fromEuler(pose.rotation);
            for (UiVertex& vertex : quad)
                vertex.position = center + pose.offset + rotation * ((vertex.position - center) * pose.scale);
        }
        mesh.useTexture(texture);
        mesh.addQuad(quad);
    }
};

} // namespace

void buildTextMesh(UiMesh& mesh, const RichText& text, const TextLayout& layout, Color color,
                   const TextEffects& effects, std::span<const CharacterPose> poses) {
    // Counted first, so that text of glyphs already made, nearly all text, allocates nothing here.
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const auto isNew = [&](const PlacedGlyph& glyph) { return glyph.font && !atlas.has(*glyph.font, glyph.id); };
    if (std::size_t(std::ranges::count_if(layout.glyphs, isNew)) >= GlyphAtlas::fewestPrepared) {
        std::vector<std::pair<const Font*, std::uint32_t>> glyphs;
        for (const PlacedGlyph& glyph : layout.glyphs)
            if (isNew(glyph)) glyphs.emplace_back(glyph.font, glyph.id);
        atlas.prepare(glyphs);
    }

    MeshBuilder builder{mesh, text, layout, color, poses};
    const float outlined = effects.dilate + effects.outline;
    if (effects.shadow != Vector2(0) || effects.shadowDilate > 0 || effects.shadowSoftness > 0)
        builder.addGlyphs(
            {effects.shadowColor, outlined + effects.shadowDilate, effects.shadowSoftness, effects.shadow});
    if (effects.outline > 0) builder.addGlyphs({effects.outlineColor, outlined});
    builder.addGlyphs({.dilate = effects.dilate});
    builder.addPictures();
}

} // namespace tidelark
