// The surface of a fish's body, which the modeller and the painter both work on. Its units are the recipe's: the
// nose is at the origin and the root of the tail at z = -100.
#pragma once

#include "tools/art/fish/fish_recipe.h"
#include "tools/art/kit/shaping.h"

namespace tidelark::art {

class FishBody {
public:
    /// The flesh rounds off a little way into the tail fin.
    static constexpr float end = 104;

    /// An oval slice across the body.
    struct Section {
        float centre = 0;
        float halfHeight = 0;
        float halfWidth = 0;

        float top() const { return centre + halfHeight; }
        float bottom() const { return centre - halfHeight; }
    };

    explicit FishBody(const FishRecipe& recipe);

    Section section(float along) const;
    /// A point of the right flank; `around` runs from 0 on the back to pi on the belly.
    Vector3 point(float along, float around) const;
    Vector3 normal(float along, float around) const;

    static float aroundOf(float down) { return std::acos(1 - down / 50); }

private:
    std::vector<Vector2> _back;
    std::vector<Vector2> _belly;
    std::vector<float> _girth;
};

} // namespace tidelark::art
