/*
 * Paints the sky dome and a separate, see-through layer of clouds. Each sky pixel is turned into a
 * direction and coloured by its height and its distance from the sun. Clouds are heaps of puffs
 * generated from a seed, sampled pixel by pixel and blended over a veil of wisps, from the horizon
 * upwards.
 */
#include "tools/art/scenery/sky_painter.h"

#include "tools/art/scenery/view.h"

namespace tidelark::art {
namespace {

/// A heap of round puffs on a flat base. Its own units put the base at y = 0 from x = -1 to 1.
class Cloud {
public:
    // Heights are given as a share of the width, which is 2 in these units, hence the doubling.
    Cloud(float height, int seed) : _height(2 * height), _seed(seed) {
        Dice dice(seed);
        const float summit = dice.roll(-0.35f, 0.35f);
        for (int i = 0; i < 26; ++i) {
            // `room` is the cloud's height at x, tallest near the summit. A radius is at most 0.42
            // of it, so the puff fits beneath, and the range for its centre stays above 0.02 even
            // where `room` is 0.16.
            const float x = dice.roll(-0.86f, 0.86f), room = 0.16f + 0.84f * bump(summit, 1.05f, x);
            const float radius = room * dice.roll(0.2f, 0.42f);
            _puffs.emplace_back(x, dice.roll(0.02f, room - radius), radius);
        }
        // Highest first, so that `at` lays the lower puffs over them as the nearer ones.
        std::ranges::sort(_puffs, std::greater(), [](Vector3 puff) { return puff.y; });
    }

    float top() const { return _height * 1.15f; }

    /// How lit the cloud is at a point, and how opaque.
    Vector2 at(Vector2 point) const {
        const Vector2 rough(layeredNoise(point * 7.f, 3, _seed), layeredNoise(point * 7.f, 3, _seed + 5));
        point = (point + rough * 0.035f) / Vector2(1, _height);
        float light = 1, opacity = 0;
        for (const Vector3& puff : _puffs) {
            // Below a height of 0.8 the puffs stop narrowing and turn into flat ovals: at 0.5 they
            // are 0.8 wide for every 0.5 of height.
            const Vector2 offset = (point - Vector2(puff)) / (puff.z * Vector2(std::max(_height, 0.8f), 1));
            const float distance = glm::length(offset);
            if (distance > 1) continue;
            const float lit = 0.62f + 0.5f * glm::dot(offset, Vector2(0.5f, 0.75f));
            // The first puff hit sets the light outright; later ones cover it by up to three
            // quarters, fading at their rims.
            light = mix(light, lit, opacity > 0 ? ramp(1, 0.72f, distance) * 0.75f : 1.f);
            opacity = std::max(opacity, ramp(0, 0.03f, (1 - distance) * puff.z));
        }
        return {saturate(light * 0.75f + point.y * 0.8f - 0.04f), opacity * ramp(-0.03f, 0.09f, point.y)};
    }

private:
    float _height;
    int _seed;
    std::vector<Vector3> _puffs;
};

void paintCloud(Image& image, const SkyRecipe& sky, const Cloud& cloud, Vector2 base, float halfWidth, float strength) {
    for (int y = static_cast<int>(base.y - cloud.top() * halfWidth); static_cast<float>(y) < base.y + 9; ++y) {
        for (int x = static_cast<int>(base.x - 1.3f * halfWidth); static_cast<float>(x) < base.x + 1.3f * halfWidth;
             ++x) {
            // The layer repeats around the horizon, so a cloud that crosses one edge goes on at
            // the other.
            const int column = (x + image.width()) % image.width();
            if (!image.contains(column, y)) continue;
            const Vector2 sample = cloud.at((Vector2(x, y) - base) / Vector2(halfWidth, -halfWidth));
            image.blend(column, y,
                        {mix(sky.cloudShade, sky.cloudLight, ramp(0.1f, 0.9f, sample.x)), sample.y * strength});
        }
    }
}

} // namespace

Image paintSky(const SkyRecipe& sky) {
    const Vector3 toSun = directionOf(glm::radians(sky.sun.x), std::tan(glm::radians(sky.sun.y)));
    Image image(1024, 512);
    image.paint([&](Vector2 uv) {
        const Vector3 direction = directionOf(DomeView::bearingAt(uv.x), DomeView::slopeAt(uv.y));
        // The distance between unit vectors, close to the angle in radians when small. The disc is
        // solid up to 0.019, about 1.1 degrees.
        const float fromSun = glm::distance(direction, toSun);
        Rgb color = through(sky.colors, direction.y / 0.6f);
        color = mix(color, Rgb(sky.glow), saturate(1.25f * std::exp(-fromSun * 8)) * sky.glow.a);
        color = mix(color, Rgb(1, 1, 0.96f), std::max(ramp(0.025f, 0.019f, fromSun), std::exp(-fromSun * 26)));
        return Rgba(color, 1);
    });
    return image;
}

Image paintClouds(const SkyRecipe& sky, int seed) {
    Image image(CloudView::size.x, CloudView::size.y);
    image.paint([&](Vector2 uv) {
        const float wisps = layeredNoise({uv.x * 8, uv.y * 15 + 1.5f * noise(uv * 8.f, seed, 8)}, 4, seed, 8);
        return Rgba(sky.cloudLight, 0.24f * ramp(0.08f, 0.7f, wisps) * within({0.14f, 0.75f}, 0.13f, uv.y));
    });
    Dice dice(seed);
    for (int i = 0; i < sky.clouds; ++i) {
        // Low clouds are far away: smaller, flatter and paler. The golden ratio spreads them around evenly.
        const float nearness = share(i, sky.clouds - 1);
        const Vector2 base =
            image.size() * Vector2(fraction(0.618f * static_cast<float>(i) + 0.44f), mix(0.9f, 0.3f, nearness));
        // Each cloud gets its own shape: place seed 2 uses 100, 101 and so on, and seed 3 starts
        // at 150.
        const Cloud cloud(sky.cloudHeight * dice.roll(0.8f, 1.1f) * mix(0.8f, 1.f, nearness), seed * 50 + i);
        paintCloud(image, sky, cloud, base, mix(75.f, 125.f, nearness) * dice.roll(0.55f, 1.25f),
                   mix(0.7f, 1.f, nearness));
    }
    return image;
}

} // namespace tidelark::art
