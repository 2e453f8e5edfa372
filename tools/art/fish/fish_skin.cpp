/*
 * Paints the flank, the eye and the fins into their patches of one image, where each painter turns
 * a place from 0 to 1 into a colour. FlankPainter first finds the point of the body behind the
 * place, then lays base colour, marks, scale relief, lateral line, sheen, head and mouth over one
 * another, so the order of its steps decides what covers what. Relief is summed as a plain number,
 * dark below 0 and light above, and shaded() turns it into colour.
 */
#include "tools/art/fish/fish_skin.h"

#include "tools/art/fish/fish_atlas.h"
#include "tools/art/fish/fish_body.h"
#include "tools/art/fish/fish_marks.h"

namespace tidelark::art {
namespace {

/// Darkens towards a deeper form of the colour rather than towards grey, and lightens towards white.
Rgb shaded(Rgb color, float amount) {
    // A channel of 0.5 darkens towards 0.19 and lightens towards 0.77. Darkening may overshoot its
    // target by a fifth.
    return amount < 0 ? mix(color, color * (color * 0.45f + 0.16f), std::min(-amount, 1.2f))
                      : mix(color, color * 0.7f + 0.42f, std::min(amount, 1.f));
}

class FlankPainter {
public:
    explicit FlankPainter(const FishRecipe& recipe) : _recipe(recipe), _body(recipe) {
        // Along and height, the frame in which headRelief() measures its distances from the eye.
        _eye = {recipe.eye.along, _body.point(recipe.eye.along, FishBody::aroundOf(recipe.eye.down)).y};
        for (int i = 0; i <= sliceCount; ++i) _slices.push_back(_body.section(FishBody::end * share(i, sliceCount)));
    }

    Rgba operator()(Vector2 place) const {
        const SkinPoint point = pointAt(place);
        const float behindGill = point.along - gillAt(point.down), onBody = ramp(-0.2f, 0.4f, behindGill);
        const ScaleSample scale = _recipe.scales > 0 ? sampleScales(point.flat, _recipe.scales) : ScaleSample{};

        // Each scale leans towards the colour at its own middle, which makes the flank glitter like a mosaic.
        const float mottle = noise(point.flat * 0.22f, 3) * 2.2f + noise(point.flat * 1.1f, 4) * 1.2f;
        // Moves the lookup 0.6 of the way to the scale's middle. Dividing by depthScale turns flat
        // units into `down`: with a half height of 12.5 one flat unit is 4 of them. The minus is
        // there because flat y points up. Bare skin has a zero toCentre and stays put.
        const float down = point.down + mottle - 0.6f * onBody * scale.toCentre.y / point.depthScale;
        Rgb color = through(_recipe.colors, down / 100);
        color = mix(color, _recipe.colors.back(), 0.6f * underJaw(point));
        int seed = 0;
        // Later marks cover earlier ones. The seed is the mark's position in the list, so
        // inserting one also changes the seeds of those after it.
        for (const MarkRecipe& mark : _recipe.marks) color = applyMark(color, mark, point, ++seed);

        const float relief = _recipe.scaleRelief * onBody * ramp(112, 70, point.down) * ramp(104, 96, point.along);
        if (_recipe.scales > 0) color = shaded(color, relief * (scale.relief * 0.62f + (scale.identity - 0.4f) * 0.4f));
        color = shaded(color, onBody * lateralLine(point));
        color += pearl(point) * glm::dot(color, Rgb(0.33f));
        // The gill cover's shadow ends 3.2 units behind its edge on a head of 25, well within
        // these 6. The mouth comes last so that no relief shades it.
        if (behindGill < 6) color = paintMouth(shaded(color, headRelief(point, behindGill)), point);
        const Rgb tailColor = shaded(_recipe.tail.color.value_or(_recipe.finColor), -0.25f);
        return {mix(color, tailColor, ramp(95, 104, point.along)), 1};
    }

private:
    static constexpr int sliceCount = 2048;

    SkinPoint pointAt(Vector2 place) const {
        // Needs a place.x from 0 to 1, for which the table has its sliceCount + 1 entries.
        const FishBody::Section& slice = _slices[std::lround(place.x * sliceCount)];
        const float along = place.x * FishBody::end, around = place.y * pi, rise = std::cos(around);
        // Blends plain height with the length of the arc, so that the pattern is not squeezed
        // where the flank curves away to the back and belly.
        const float arc = mix(rise, pi / 2 - around, 0.6f) * slice.halfHeight;
        return {along,
                50 * (1 - rise),
                slice.centre + slice.halfHeight * rise,
                {along, slice.centre + arc},
                std::max(slice.halfHeight, 1.f) / 50};
    }

    // The edge bulges backwards at mid-height: a head of 25 ends at 25 there, but at 17.5 near the
    // back and the belly.
    float gillAt(float down) const { return _recipe.head * (1 - 0.3f * square((down - 50) / 48)); }

    float mouthHeightAt(float along) const {
        const float t = along / _recipe.mouth.length;
        return -_recipe.mouth.drop * (0.55f * t + 0.45f * t * t);
    }

    float underJaw(const SkinPoint& point) const {
        const float length = _recipe.mouth.length;
        return ramp(length * 1.7f, length * 0.7f, point.along) *
               ramp(0, -0.8f, point.height - mouthHeightAt(std::min(point.along, length)));
    }

    float lateralLine(const SkinPoint& point) const {
        // Positive below the line, which sinks from 30 down at the gills to 50 near the tail. It
        // is in flat units, so the line stays equally thin on deep and slender parts.
        const float offset = (point.down - mix(30.f, 50.f, ramp(25, 85, point.along))) * point.depthScale;
        return 0.2f * bump(-0.35f, 0.3f, -offset) - 0.3f * bump(0, 0.3f, offset);
    }

    /// A faint play of rose and turquoise on the flank and the cheek.
    static Rgb pearl(const SkinPoint& point) {
        const float hue = noise(point.flat * Vector2(0.05f, 0.12f), 9);
        return Rgb(0.07f, -0.025f, 0.02f) * hue * bump(55, 40, point.down);
    }

    float headRelief(const SkinPoint& point, float behindGill) const {
        const float onFlank = within({14, 104}, 10, point.down), scale = _recipe.head / 25;
        const float cover = behindGill < 0 ? 0.42f * ramp(-2.2f * scale, -0.3f, behindGill)
                                           : -0.55f * ramp(3.2f * scale, 0, behindGill);
        const float slit = -0.75f * bump(0.1f, 0.42f, behindGill);
        const float behindCheek = point.along - _recipe.head * (0.72f - 0.3f * square((point.down - 52) / 44));
        const float cheek = (0.24f * bump(-0.9f, 1.2f, behindCheek) - 0.4f * bump(0.1f, 0.6f, behindCheek)) *
                            within({36, 92}, 9, point.down);
        // Spokes around the eye, 34 to a full turn, kept between the cheek's edge and the gill.
        const float ribs = 0.09f * std::sin(std::atan2(point.height - _eye.y, point.along - _eye.x) * 34) *
                           ramp(0, 2, behindCheek) * ramp(0, -1, behindGill);
        const float fromEye = glm::distance(Vector2(point.along, point.height), _eye) / _recipe.eye.radius;
        const float socket = 0.22f * bump(1.6f, 0.45f, fromEye) - 0.75f * ramp(1.4f, 0.95f, fromEye);
        const Vector2 nostril(_eye.x - _recipe.eye.radius * 1.9f, _eye.y * 0.8f);
        const float pit = -0.8f * ramp(0.5f, 0.15f, glm::distance(Vector2(point.along, point.height), nostril));
        return (cover + slit + ribs) * onFlank + cheek + socket + pit;
    }

    Rgb paintMouth(Rgb color, const SkinPoint& point) const {
        const MouthRecipe& mouth = _recipe.mouth;
        const float t = point.along / mouth.length, lip = 0.55f + mouth.length * 0.07f;
        const float above = point.height - mouthHeightAt(std::min(point.along, mouth.length));
        // Past the corner of the mouth this becomes the distance to the corner itself, which
        // rounds off the lips there.
        const float distance = std::hypot(above, std::max(point.along - mouth.length, 0.f));
        const float gape = mix(mouth.teeth ? 0.62f : 0.42f, 0.13f, saturate(t));
        color = shaded(color, 0.45f * bump(gape + lip * 0.5f, lip * 0.6f, distance) -
                                  (above > 0 ? 0.6f : 0.3f) * bump(gape + lip * 1.15f, 0.36f, distance));
        color = mix(color, rgb(0x2A1216), ramp(gape + 0.12f, gape - 0.1f, distance));
        if (!mouth.teeth || t > 0.8f) return color;
        const float tooth = 1 - 2 * std::abs(fraction(point.along / 1.05f) - 0.5f);
        // White fills the gape from its lower edge up to a zigzag that peaks 0.7 of the gape above
        // the mouth line. Between teeth the zigzag drops to -1.7, below that edge, and leaves a
        // gap.
        return mix(color, rgb(0xFFFBEE), ramp(0, 0.12f, (tooth * 2.4f - 1.7f) * gape - above) * (above > -gape));
    }

    const FishRecipe& _recipe;
    FishBody _body;
    std::vector<FishBody::Section> _slices;
    Vector2 _eye;
};

Rgba paintEye(const EyeRecipe& eye, Vector2 place) {
    const Vector2 offset = place * 2.f - 1.f;
    const float radius = glm::length(offset), fibres = noise({std::atan2(offset.y, offset.x) * 7, radius * 2});
    Rgb color = shaded(eye.iris, 0.6f * bump(0.6f, 0.12f, radius) + 0.25f * fibres + 0.45f * offset.y - 0.05f);
    color = mix(color, rgb(0x14181C), ramp(0.78f, 0.95f, radius));
    // The pupil covers the iris, and the two reflections after it must stay on top.
    color = mix(color, rgb(0x05080E), ramp(0.57f, 0.52f, radius));
    color = mix(color, Rgb(1), ramp(0.2f, 0.14f, glm::distance(offset, {0.2f, -0.27f})));
    return {mix(color, rgb(0x7FB4D8), 0.45f * ramp(0.2f, 0.05f, glm::distance(offset, {-0.18f, 0.28f}))), 1};
}

Rgba paintFin(const FishRecipe& recipe, const FinPatch& fin, Vector2 place) {
    const float phase = place.x * static_cast<float>(fin.rayCount - 1), outwards = place.y;
    // 0 on a ray and 1 halfway to the next: a phase of 2.5 gives 1.
    const float betweenRays = 1 - 2 * std::abs(fraction(phase) - 0.5f);
    const float ray = ramp(0.6f - std::min(fin.scallop, 0.26f), 0.05f, betweenRays);
    // The outline reaches 1 at the rays and falls back by `scallop` between them.
    const float edge = 1 - fin.scallop * betweenRays * (2 - betweenRays);

    const float streak = noise({phase * 0.8f, outwards * 1.5f}, 5);
    Rgb color = shaded(fin.color, mix(-0.2f, 0.45f, outwards) - 0.42f * ray * ramp(0, 0.3f, outwards) + 0.13f * streak);
    if (recipe.finSpots && fin.spottedSize.x > 0) {
        const NearestPoint spot = nearestPoint(place * fin.spottedSize / 2.1f, fin.rayCount);
        color = mix(color, Rgb(*recipe.finSpots), recipe.finSpots->a * ramp(0.27f, 0.15f, spot.distance));
    }
    if (recipe.finEdge)
        color = mix(color, Rgb(*recipe.finEdge), recipe.finEdge->a * ramp(0.66f, 0.95f, outwards / edge));
    color = shaded(color, -0.35f * ramp(0.35f, 0, phase));
    const float opacity = mix(mix(1.f, 0.86f, ramp(0.2f, 1, outwards)), 1.f, ray);
    // Beyond the scalloped edge the alpha is 0, so the texture, not the mesh, cuts the fin's
    // outline.
    return {color, opacity * ramp(edge, edge - 0.025f, outwards)};
}

} // namespace

Image paintFish(const FishRecipe& recipe) {
    const FishAtlas atlas(recipe);
    // Whatever no patch covers stays opaque white.
    Image image(FishAtlas::size.x, FishAtlas::size.y, Rgba(1));
    image.paint(FishAtlas::body, FlankPainter(recipe));
    image.paint(FishAtlas::eye, [&](Vector2 place) { return paintEye(recipe.eye, place); });
    for (const auto& fins : {atlas.dorsalFins, atlas.analFins, {atlas.tail, atlas.pectoral, atlas.pelvic}})
        for (const FinPatch& fin : fins)
            image.paint(fin.patch, [&](Vector2 place) { return paintFin(recipe, fin, place); });
    return image;
}

} // namespace tidelark::art
