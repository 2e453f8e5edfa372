// The shape and colour of a place's land.
#pragma once

#include "tools/art/scenery/place_recipe.h"

namespace tidelark::art {

class Terrain {
public:
    explicit Terrain(const PlaceRecipe& recipe);

    /// Negative where there is water. Fewer octaves give a rougher answer sooner.
    float height(Vector2 point, int octaves = 7) const;
    Vector3 normal(Vector2 point, float height) const;
    /// 0 in the shadow of other land, 1 in the sun.
    float sunlight(Vector3 point) const;
    /// The share of the ground at a point on which plants can grow.
    float soil(Vector3 point, Vector3 normal) const;
    /// The ground as the angler sees it: coloured, lit and hazy.
    Rgb shade(Vector3 point) const;

    Rgb light(float sun) const;
    Rgb hazed(Rgb color, Vector3 point) const;

private:
    struct Mass {
        Landform form;
        Vector2 centre;
        Vector2 away;
    };

    float heightOf(const Mass& mass, Vector2 point, int octaves) const;
    Rgb albedo(Vector3 point, Vector3 normal) const;

    const PlaceRecipe& _recipe;
    std::vector<Mass> _masses;
};

} // namespace tidelark::art
