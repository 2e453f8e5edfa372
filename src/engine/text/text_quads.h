// Turns laid-out text into quads: all the shadows, then all the outlines, then the faces, then the pictures.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

#include <array>
#include <span>

namespace tidelark {

/// Lengths are in ems.
struct TextEffects {
    float dilate = 0;
    float outline = 0;
    Color outlineColor{0.04f, 0.145f, 0.25f};
    Vector2 shadow{0};
    Color shadowColor{0.015f, 0.07f, 0.12f, 0.6f};
    float shadowDilate = 0;
    float shadowSoftness = 0;
};

/// How one character differs from its laid-out look. It is scaled and turned about its centre.
struct CharacterPose {
    Vector3 offset{0};
    Vector3 scale{1};
    /// In degrees.
    Vector3 rotation{0};
    /// Takes the place of the label's colour, alpha and all.
    std::optional<Color> color;
};

struct TextQuad {
    Ref<Texture> texture;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> corners;
    Rect uv;
    Color color;
    /// The level at which the distance field is cut. None for a picture.
    std::optional<float> edge;
    float softness = 0;
};

/// `poses` has an entry for each character, or none at all.
std::vector<TextQuad> buildTextQuads(const RichText& text, const TextLayout& layout, Color color,
                                     const TextEffects& effects, std::span<const CharacterPose> poses);

} // namespace tidelark
