/*
 * Turns the heights in a recipe into a smooth surface. The constructor makes a curve for the back
 * and one for the belly; section reads both to get an oval slice, point places a spot on that
 * slice, and normal compares neighbouring points. A change to section therefore moves the surface
 * and its normals together.
 */
#include "tools/art/fish/fish_body.h"

#include <array>
#include <stdexcept>

namespace tidelark::art {
namespace {

// Distances from the nose at which a recipe gives its heights, in order; the heights are matched
// to them by index.
constexpr std::array stations{2.f, 9.f, 22.f, 38.f, 55.f, 72.f, 88.f, 100.f};

// Curves run over the square root of the distance from the nose, which is what rounds the snout.
std::vector<Vector2> outlineThrough(const std::vector<float>& heights) {
    if (heights.size() != stations.size()) throw std::invalid_argument("back and belly need eight heights each");
    std::vector<Vector2> points{{0, 0}};
    for (size_t i = 0; i < stations.size(); ++i) points.emplace_back(std::sqrt(stations[i]), heights[i]);
    // A point beyond the last station lets the curve run on past 100 and flare towards the tail: a
    // last height of 10 becomes 13.5 at 110.
    points.emplace_back(std::sqrt(110.f), heights.back() * 1.35f);
    return points;
}

} // namespace

FishBody::FishBody(const FishRecipe& recipe)
    : _back(outlineThrough(recipe.back)), _belly(outlineThrough(recipe.belly)), _girth(recipe.girth) {}

FishBody::Section FishBody::section(float along) const {
    const float place = std::sqrt(std::max(along, 0.f));
    // Belly heights are given as positive numbers, so they are negated to lie below the axis.
    const float top = through(std::span(_back), place), bottom = -through(std::span(_belly), place);
    // Closes the body like a quarter of an ellipse: 1 up to 99, 0.87 at 101.5 and 0 at 104, where
    // the slice shrinks to a point.
    const float rounding = std::sqrt(1 - square(saturate((along - 99) / (end - 99))));
    const float halfHeight = (top - bottom) / 2 * rounding;
    // The girth is a share of the half height, so a taller slice also grows wider. The ramp thins
    // the body sideways from 88 on.
    return {(top + bottom) / 2, halfHeight, halfHeight * through(_girth, along / 100) * ramp(112, 88, along)};
}

Vector3 FishBody::point(float along, float around) const {
    const Section slice = section(along);
    const float height = std::cos(around);
    // The last factor runs from 0.9 at the back to 1.1 at the belly, which puts the widest part a
    // little below the middle.
    return {slice.halfWidth * std::sin(around) * (1 - 0.1f * height), slice.centre + slice.halfHeight * height, -along};
}

Vector3 FishBody::normal(float along, float around) const {
    const Vector3 here = point(along, around);
    // Takes the slope from two short steps, one round the body and one towards the tail. Their
    // order in the cross product makes the normal point outwards; swapping them would turn it
    // inwards.
    return glm::normalize(glm::cross(point(along, around + 0.02f) - here, point(along + 0.2f, around) - here));
}

} // namespace tidelark::art
