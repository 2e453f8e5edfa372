/*
 * Paints a place's water ahead of time, each picture by a lambda that turns a texture coordinate
 * into a colour. `paintWater` folds the depth colour, the mirrored land and sky and their blend
 * into one opaque image over bearing and slope. `paintThumbnail` looks into that image below the
 * horizon and into the backdrop above it, so the water has to be painted first. `paintRipples`
 * needs neither and gives a tile that repeats.
 */
#include "tools/art/scenery/water_painter.h"

#include "tools/art/scenery/view.h"

namespace tidelark::art {
namespace {

Rgba landAt(const PaintedLand& land, float bearing, float slope) {
    return slope < LandView::highestSlope ? land.image.sample({LandView::uOf(bearing), LandView::vOf(slope)}) : Rgba();
}

/// Averaged over the neighbourhood, or a headland would shear the reflection of the mountains behind it.
std::vector<float> smoothedWaterline(const PaintedLand& land, int columns) {
    constexpr int reach = 24;
    const int last = static_cast<int>(land.waterline.size()) - 1;
    std::vector<float> line(columns);
    for (int x = 0; x < columns; ++x) {
        const float u = LandView::uOf(DomeView::bearingAt(share(2 * x + 1, 2 * columns)));
        const int middle = static_cast<int>(u * static_cast<float>(last));
        // 49 taps weigh 1/49 each; clamping repeats the end column, so the weights still sum to 1
        // at both edges.
        for (int i = -reach; i <= reach; ++i)
            line[x] += land.waterline[std::clamp(middle + i, 0, last)] / (2 * reach + 1);
    }
    return line;
}

} // namespace

Rgb Backdrop::colorAt(float bearing, float slope) const {
    const Rgba air =
        over(clouds.sample(CloudView::uvOf(bearing, slope)), sky.sample(DomeView::uvOf(bearing, std::max(slope, 0.f))));
    return Rgb(over(landAt(land, bearing, slope), air));
}

Image paintWater(const WaterRecipe& water, const Backdrop& backdrop) {
    Image image(2048, 512);
    const std::vector<float> waterline = smoothedWaterline(backdrop.land, image.width());
    image.paint([&](Vector2 uv) {
        const float bearing = DomeView::bearingAt(uv.x), slope = DomeView::slopeAt(uv.y);
        const float shore = waterline[static_cast<size_t>(uv.x * image.size().x)];
        // Slope grows downwards here, and the waterline lies `shore` below the horizon. With a
        // shore of 0.03, a look 0.1 down mirrors to 0.04 up: both are 0.07 from the waterline. The
        // lower bound keeps the look-up just above the waterline.
        const float mirrored = std::max(slope - 2 * shore, 0.002f - shore);
        // The drifting clouds are left out, and the sun is smeared into a column as ripples smear it.
        Rgb sky;
        for (const float smear : {0.62f, 0.74f, 0.87f, 1.f, 1.14f, 1.3f})
            sky += Rgb(backdrop.sky.sample(DomeView::uvOf(bearing, slope * smear))) / 6.f;
        const Rgb reflection(over(landAt(backdrop.land, bearing, mirrored), Rgba(sky, 1)));
        const Rgb body = through(water.colors, slope / 0.72f);
        // At the horizon the bracket is 1, which leaves the full `mirror`; at slope 0.27 it is
        // about 0.34, and looking steeply down it nears 0.07.
        const float fresnel = water.mirror * (0.07f + 0.93f * std::exp(-square(slope / 0.27f) * 0.8f - slope * 1.6f));
        return Rgba(mix(body, reflection * mix(Rgb(1), body, 0.16f), fresnel), 1);
    });
    return image;
}

Image paintRipples(int seed, int octaves) {
    constexpr int period = 8;
    const auto heightAt = [&](Vector2 uv) { return layeredNoise(uv * float{period}, octaves, seed, period); };
    Image image(256, 256);
    image.paint([&](Vector2 uv) {
        constexpr float step = 0.004f;
        // The difference is not divided by `step`, so the factor 5 below has to change with it.
        // Flat water is stored as 0.5.
        const Vector2 slope = Vector2(heightAt(uv + Vector2(step, 0)), heightAt(uv + Vector2(0, step))) - heightAt(uv);
        const Vector2 cell = uv * float{period};
        // Doubled coordinates need a doubled period, or the tile would show a seam.
        const Vector2 wobble(noise(cell * 2.f, 1, 2 * period), noise(cell * 2.f, 2, 2 * period));
        const NearestPoint focus = nearestPoint(cell + 0.2f * wobble, 3, period);
        return Rgba(0.5f + slope * 5.f, square(ramp(0.42f, -0.05f, focus.secondDistance - focus.distance)), 1);
    });
    return image;
}

Image paintThumbnail(const Backdrop& backdrop, const Image& water) {
    Image image(1024, 640);
    image.paint([&](Vector2 uv) {
        // The horizon lies 66% of the way down. 0.92 / 1024 equals 0.575 / 640, so a pixel spans
        // the same angle both ways.
        const float bearing = (uv.x - 0.5f) * 0.92f, slope = (0.66f - uv.y) * 0.575f;
        if (slope >= 0) return Rgba(backdrop.colorAt(bearing, slope), 1);
        const Vector2 ground = groundAt(bearing, eyeHeight / -slope);
        const float ripple = layeredNoise(ground * Vector2(0.9f, 1.6f), 2) * ramp(0, 0.05f, -slope);
        const Rgba surface = water.sample(DomeView::uvOf(bearing + ripple * 0.008f, -slope * (1 + ripple * 0.22f)));
        // Land goes over the water because it reaches below the horizon, down to its waterline.
        return over(landAt(backdrop.land, bearing, slope), Rgba(Rgb(surface) + 0.2f * ramp(0.4f, 0.6f, ripple), 1));
    });
    return image;
}

} // namespace tidelark::art
