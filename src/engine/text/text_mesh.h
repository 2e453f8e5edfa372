// Turns laid-out text into a mesh: all the shadows, then all the outlines, then the faces, then the pictures.
#pragma once

#include "engine/math/color.h"
#include "engine/text/text_layout.h"

#include <span>

namespace tidelark {

class UiMesh;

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
    /// Takes the place of the label's colour. The label's alpha still fades it.
    std::optional<Color> color;
};

/// `poses` has an entry for each character, or none at all.
void buildTextMesh(UiMesh& mesh, const RichText& text, const TextLayout& layout, Color color,
                   const TextEffects& effects, std::span<const CharacterPose> poses);

} // namespace tidelark
