/*
 * Divides one texture among the parts of a fish. Body, eye and plain patch have fixed places; the
 * fins share the strip to the right of the eye. The constructor first gives every fin its ray
 * count, colour and rough size, then lays the fins side by side in widths that follow their ray
 * counts.
 */
#include "tools/art/fish/fish_atlas.h"

namespace tidelark::art {
namespace {

FinPatch patchFor(const FinRecipe& fin, Rgb usualColor) {
    // The fin must have at least one ray, since the largest of an empty range is undefined.
    const float base = fin.along.y - fin.along.x, height = std::ranges::max(fin.rays);
    const Vector2 spacingAndScallop = fin.plates  ? Vector2(5, 0.8f)
                                      : fin.spiny ? Vector2(2.7f, 0.24f)
                                                  : Vector2(1.7f, 0.03f);
    // A spiny fin with a base of 34 gets 34 / 2.7 = 12.6, cut to 12, plus 2 = 14 rays; the clamp
    // keeps tiny and very long fins between 4 and 40.
    const int rayCount = std::clamp(static_cast<int>(base / spacingAndScallop.x) + 2, 4, 40);
    return {{}, rayCount, fin.color.value_or(usualColor), spacingAndScallop.y, {base + height / 3, height}};
}

} // namespace

FishAtlas::FishAtlas(const FishRecipe& recipe)
    : tail{{}, 19, recipe.tail.color.value_or(recipe.finColor), 0.03f, recipe.tail.length * Vector2(1.2f, 1)},
      pectoral{{}, 9, recipe.pectoral.color.value_or(recipe.finColor)},
      pelvic{{}, 6, recipe.pelvic.color.value_or(recipe.finColor)} {
    for (const FinRecipe& fin : recipe.dorsalFins) dorsalFins.push_back(patchFor(fin, recipe.finColor));
    for (const FinRecipe& fin : recipe.analFins) analFins.emplace_back(patchFor(fin, recipe.finColor)).spottedSize = {};

    // The pointers are taken after both vectors are filled, because a later push_back could move
    // the fins and leave the pointers dangling.
    std::vector<FinPatch*> fins{&tail, &pectoral, &pelvic};
    for (FinPatch& fin : dorsalFins) fins.push_back(&fin);
    for (FinPatch& fin : analFins) fins.push_back(&fin);
    int allRays = 0;
    for (const FinPatch* fin : fins) allRays += fin->rayCount;

    // The strip starts at (0.125, 0.6875), so the fins share a width of 0.875. With 56 rays in
    // all, the tail's 19 get 0.875 * 19 / 56 = 0.297.
    Vector2 corner(eye.size.x, body.size.y);
    for (FinPatch* fin : fins) {
        fin->patch = {corner, {(1 - eye.size.x) * share(fin->rayCount, allRays), 1 - corner.y}};
        corner.x += fin->patch.size.x;
    }
}

} // namespace tidelark::art
