/*
 * Paints the distant land around the angler as one wide picture. The terrain goes in first, column
 * by column, and leaves the distance of the ground in each well-covered pixel. Trees and landmarks
 * become flat pictures, which are sorted from far to near and stamped over it, hidden where nearer
 * ground was recorded. Forests are planted before landmarks are erected, and both share the store
 * of pictures that the cutouts point into.
 */
#include "tools/art/scenery/land_painter.h"

#include "tools/art/kit/studio.h"
#include "tools/art/scenery/terrain.h"
#include "tools/art/scenery/trees.h"
#include "tools/art/scenery/view.h"

#include <deque>

namespace tidelark::art {
namespace {

constexpr int width = LandView::size.x, height = LandView::size.y;
constexpr float farthestLand = 9000, farthestTree = 3200;
constexpr int treeVariants = 6;

/// A picture that stands on the ground, facing the angler.
struct Cutout {
    /// The picture and its halvings.
    const std::vector<Image>* levels;
    // The middle of the picture's lower edge, in the world, with y as its altitude.
    Vector3 foot;
    float height;
    /// Set for a tree, whose picture holds light instead of colour.
    std::optional<Rgb> foliage;
    float sunlight = 1;
};

std::vector<Image> withHalvings(Image image) {
    std::vector<Image> levels{std::move(image)};
    while (levels.back().height() > 8) levels.push_back(levels.back().halved());
    return levels;
}

float rowOf(float altitude, float distance) {
    // Works from the slope of the line of sight, so distance must not be 0. Smaller rows are
    // higher up.
    return LandView::vOf((altitude - eyeHeight) / distance) * height;
}

class LandPainter {
public:
    explicit LandPainter(const PlaceRecipe& recipe) : _recipe(recipe), _terrain(recipe), _dice(recipe.seed) {}

    PaintedLand paint() {
        for (int column = 0; column < width; ++column) paintColumn(column);
        for (const ForestRecipe& forest : _recipe.forests) plant(forest);
        for (const Landmark& landmark : _recipe.landmarks) erect(landmark);
        // Farthest first, so that nearer cutouts cover those behind them.
        std::ranges::sort(_cutouts, std::greater(), [](const Cutout& cutout) { return distanceTo(cutout.foot); });
        for (const Cutout& cutout : _cutouts) stamp(cutout);
        _land.image.bleedUpwards();
        // Moves the result out, so a painter can paint just once.
        return std::move(_land);
    }

private:
    static float distanceTo(Vector3 point) { return std::hypot(point.x, point.z); }

    /// Walks away from the eye; whatever rises above all that is nearer is visible.
    void paintColumn(int column) {
        const Vector2 heading = groundAt(LandView::bearingAt((static_cast<float>(column) + 0.5f) / width), 1);
        // skyline is the highest row reached so far; nearer and nearerRow hold the previous step.
        float skyline = height, nearer = LandView::radius, nearerRow = height;
        // Steps grow with the distance, 0.4 at 100 and 20 at 5000, since far ground takes up less
        // of the picture. The walk ends early once the column is full.
        for (float distance = nearer; distance < farthestLand && skyline > 0; distance *= 1.004f) {
            // Ground under water counts as sea level: it can raise the skyline but is not painted.
            const float altitude = _terrain.height(heading * distance), row = rowOf(std::max(altitude, 0.f), distance);
            if (altitude > 0 && row < skyline) {
                // Set by the first visible land, as the downward slope from the eye to the sea at
                // that distance. It stays 0 in a column without land.
                if (_land.waterline[column] == 0) _land.waterline[column] = eyeHeight / distance;
                for (int y = std::max(0, static_cast<int>(row)); static_cast<float>(y) < skyline; ++y) {
                    // The end pixels may be covered in part: from row 10.3 to a skyline of 12,
                    // pixel 10 gets 0.7 and pixel 11 gets 1.
                    const float top = std::max(row, static_cast<float>(y)), bottom = std::min(skyline, y + 1.f);
                    // Finds the ground under the pixel between the last two steps. The divisor is
                    // above 0, because row lies above the skyline and that is no lower than
                    // nearerRow.
                    const float share = saturate((nearerRow - (top + bottom) / 2) / (nearerRow - row));
                    cover(column, y, bottom - top, heading * mix(nearer, distance, share));
                }
            }
            skyline = std::min(skyline, row);
            nearer = distance;
            nearerRow = row;
        }
    }

    void cover(int x, int y, float coverage, Vector2 ground) {
        const Rgb color = _terrain.shade({ground.x, _terrain.height(ground), ground.y});
        Rgba& pixel = _land.image.at(x, y);
        // Averages the colours by coverage: 0.7 added to a pixel that has 0.3 weighs 0.7. The tiny
        // term avoids dividing 0 by 0.
        pixel = Rgba(mix(Rgb(pixel), color, coverage / (pixel.a + coverage + 1e-6f)), pixel.a + coverage);
        // Pixels no more than half covered keep their far distance, so a cutout behind a ridge can
        // still show through its soft edge.
        if (pixel.a > 0.5f) _distances[y * width + x] = std::min(_distances[y * width + x], glm::length(ground));
    }

    void plant(const ForestRecipe& forest) {
        const size_t firstPicture = _pictures.size();
        // Differs from forest to forest, 0, 6, 12 and so on, which gives each its own trees and
        // clearings.
        const int seed = static_cast<int>(firstPicture);
        for (int i = 0; i < treeVariants; ++i) _pictures.push_back(withHalvings(paintTree(forest.kind, seed + i)));
        for (int i = 0; i < forest.trees; ++i) {
            // The power favours near ground: a roll of 0.5 lands 0.39 of the way out.
            const float distance = mix(LandView::radius, farthestTree, std::pow(_dice.roll(), 1.35f));
            const Vector2 ground = groundAt(LandView::bearingAt(_dice.roll()), distance);
            const Vector3 foot(ground.x, _terrain.height(ground), ground.y);
            // forest.trees counts attempts, since low or bare ground skips them. A cover of 0.5
            // keeps the places where the noise is 0 or less.
            if (foot.y < 0.7f || layeredNoise(ground / 130.f, 2, seed) * 0.9f + 0.5f > forest.cover) continue;
            if (_terrain.soil(foot, _terrain.normal(ground, foot.y)) < _dice.roll() || hidesLandmark(foot)) continue;
            const float hue = 0.5f + 0.5f * noise(ground / 60.f, seed) + _dice.roll(-0.35f, 0.35f);
            // Trees at the shore are smaller, reaching full size 5 above the water.
            const float size = _dice.roll(forest.heights) * mix(0.6f, 1.f, ramp(0, 5, foot.y));
            _cutouts.push_back({&_pictures[firstPicture + i % treeVariants], foot, size, through(forest.colors, hue),
                                _terrain.sunlight(foot + yAxis * size * 0.5f)});
        }
    }

    bool hidesLandmark(Vector3 foot) const {
        return std::ranges::any_of(_recipe.landmarks, [&](const Landmark& landmark) {
            const float distance = distanceTo(foot), aside = std::atan2(foot.x, foot.z) - glm::radians(landmark.at.x);
            // Keeps clear a strip 11 to either side of the landmark, mostly in front of it: for
            // one at a distance of 200, trees from 130 to 210 are refused.
            return std::abs(aside) * distance < 11 && std::abs(landmark.at.y - 30 - distance) < 40;
        });
    }

    void erect(const Landmark& landmark) {
        const Mesh mesh = sculpt(landmark.parts).scale(Vector3(landmark.scale)).rotate(turn(landmark.facing, yAxis));
        float reach = 0, top = 0;
        for (const Vertex& vertex : mesh.vertices) {
            // The larger side counts for both, so that the landmark's own axis stays in the middle
            // of the picture.
            reach = std::max(reach, std::abs(vertex.position.x));
            top = std::max(top, vertex.position.y);
        }
        // The picture has the window's proportions, twice reach by top: with reach 1 and top 4 it
        // is 128 by 256. The mesh must rise above 0.
        const Shot shot{.size = {static_cast<int>(512 * reach / top), 256},
                        .finish = Finish::Sunlit,
                        .window = Vector4(-reach, 0, reach, top)};
        const Vector2 ground = groundAt(landmark.at);
        const Vector3 foot(ground.x, std::max(_terrain.height(ground), 0.f), ground.y);
        // photograph leaves a margin of 2.5 per cent under the mesh; sinking the foot by 4 per
        // cent keeps the landmark from floating.
        _cutouts.push_back(
            {&_pictures.emplace_back(withHalvings(photograph(mesh, shot))), foot - yAxis * top * 0.04f, top});
    }

    Rgb colorOf(const Cutout& cutout, Rgba texel) const {
        // A landmark's picture is already shaded, so it gets one even light.
        if (!cutout.foliage) return Rgb(texel) * _terrain.light(0.92f);
        // In a tree's picture red holds the light and green the step from foliage to brown.
        const float sun = texel.r * mix(0.35f, 1.15f, cutout.sunlight);
        return mix(*cutout.foliage, rgb(0x5A4332), texel.g) * _terrain.light(sun) * mix(0.72f, 1.1f, texel.r);
    }

    void stamp(const Cutout& cutout) {
        const float distance = distanceTo(cutout.foot), bearing = std::atan2(cutout.foot.x, cutout.foot.z);
        const Vector2 shape = cutout.levels->front().size();
        // Half the width over the distance, a good match for small angles: a tree 10 high, from a
        // picture 128 by 256, spans 0.025 to either side at 100.
        const float halfAngle = cutout.height * shape.x / shape.y / 2 / distance;
        const Vector2 low(LandView::uOf(bearing - halfAngle) * width, rowOf(cutout.foot.y + cutout.height, distance));
        const Vector2 high(LandView::uOf(bearing + halfAngle) * width, rowOf(cutout.foot.y, distance));
        // Picks a level near the drawn size, so that small trees don't flicker between texels:
        // drawn 50 rows high, a picture of 256 is read at 64.
        const Image* picture = &cutout.levels->front();
        while (picture != &cutout.levels->back() && picture->size().y > 1.6f * (high.y - low.y)) ++picture;

        // Haze is linear in the colour, so two samples of it serve the whole picture.
        const Vector3 middle = cutout.foot + yAxis * cutout.height / 2.f;
        const Rgb veil = _terrain.hazed(Rgb(0), middle), clarity = _terrain.hazed(Rgb(1), middle) - veil;
        for (int y = static_cast<int>(low.y); static_cast<float>(y) < high.y; ++y) {
            for (int x = static_cast<int>(low.x); static_cast<float>(x) < high.x; ++x) {
                // contains must be tested first, as it guards the index. The allowance of one
                // height keeps the slope a cutout stands on from cutting into it.
                if (!_land.image.contains(x, y) || _distances[y * width + x] < distance - cutout.height) continue;
                const Rgba texel = picture->sample((Vector2(x, y) + 0.5f - low) / (high - low));
                if (texel.a > 0) _land.image.blend(x, y, {veil + clarity * colorOf(cutout, texel), texel.a});
            }
        }
    }

    // Held by reference, so the recipe must outlive the painter.
    const PlaceRecipe& _recipe;
    Terrain _terrain;
    Dice _dice;
    PaintedLand _land{Image(width, height), std::vector<float>(width)};
    // Starts beyond the farthest land, so that empty sky hides no cutout.
    std::vector<float> _distances = std::vector<float>(width * height, 2 * farthestLand);
    // Cutouts point at these elements. A deque leaves them in place as it grows at the end, where
    // a vector would move them.
    std::deque<std::vector<Image>> _pictures;
    std::vector<Cutout> _cutouts;
};

} // namespace

PaintedLand paintLand(const PlaceRecipe& recipe) {
    return LandPainter(recipe).paint();
}

} // namespace tidelark::art
