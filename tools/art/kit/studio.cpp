/*
 * Draws a mesh into an image in software. photograph settles the window and passes the triangles
 * one by one to a Film, which works at twice the asked width and height, keeps the nearest surface
 * by depth and shades it by the shot's finish. develop then halves the image, which smooths the
 * edges. The view runs along +z, so a smaller z is nearer and a normal towards the viewer has a
 * negative z.
 */
#include "tools/art/kit/studio.h"

#include <limits>

namespace tidelark::art {
namespace {

constexpr float filledShare = 0.95f;
constexpr float infinity = std::numeric_limits<float>::infinity();
const Vector3 toLight = glm::normalize(Vector3(0.06f, 0.78f, -0.6f));
// The viewer lies towards -z. This must stay below toLight, since initialisers in a file run from
// top to bottom.
const Vector3 halfway = glm::normalize(toLight - zAxis);

Rgb diffuseLight(Vector3 normal) {
    // Light wraps past the edge: a surface at right angles to it still gets 0.4, and full shade
    // begins at a dot product of about -0.67.
    const float lit = saturate(glm::dot(normal, toLight) * 0.6f + 0.4f);
    return mix(Rgb(0.62f, 0.68f, 0.8f), Rgb(1.14f, 1.11f, 1.04f), lit);
}

Rgba shadeWet(Rgba paint, Vector3 normal) {
    const Rgb albedo(paint);
    const float facing = saturate(glm::dot(normal, halfway)), brightness = glm::dot(albedo, Rgb(0.33f));
    // A tight highlight, stronger on pale paint: about 0.1 on black and 0.64 on white.
    const float gleam = ramp(0.972f, 0.995f, facing) * (0.1f + 0.55f * brightness);
    const Rgb sheen = albedo * std::pow(facing, 12.f) * 0.16f;
    const Rgb rim = Rgb(0.45f, 0.7f, 0.9f) * std::pow(1 - std::abs(normal.z), 3.f) * 0.4f;
    return {albedo * diffuseLight(normal) + sheen + gleam + rim, paint.a};
}

Rgba shadePolished(Rgba paint, Vector3 normal) {
    // An alpha of 0 makes expose skip the pixel before it writes depth, so a part left out hides
    // nothing.
    if (paint.a < 0.05f) return {};
    const Rgb albedo(paint);
    // The first term is the height of the view ray after it bounces off the surface; the second
    // tilts the reflected horizon sideways.
    const float mirroredHeight = -2 * normal.z * normal.y + 0.3f * normal.x;
    const float surroundings = 0.66f + 0.5f * ramp(-0.7f, 0.2f, mirroredHeight);
    // Up to a polish of 0.6 the paint is lit plainly; at 1 the surroundings make up 80 per cent.
    const Rgb body = albedo * mix(diffuseLight(normal), Rgb(surroundings), ramp(0.6f, 1, paint.a) * 0.8f);
    const float gleam = std::pow(saturate(glm::dot(normal, halfway)), 36.f) * paint.a * 0.6f;
    return {body + gleam + Rgb(0.4f, 0.6f, 0.8f) * std::pow(1 - std::abs(normal.z), 3.f) * 0.3f, 1};
}

Rgba shadeSunlit(Rgba paint, Vector3 normal) {
    const float lit = ramp(-0.15f, 0.55f, glm::dot(normal, Vector3(0.8f, 0.45f, -0.35f)));
    return {Rgb(paint) * mix(Rgb(0.58f, 0.65f, 0.8f), Rgb(1), lit), 1};
}

Vector4 windowAround(const Mesh& mesh) {
    Vector2 low(infinity), high(-infinity);
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    return {low, high};
}

class Film {
public:
    Film(const Shot& shot, Vector4 window)
        : _shot(shot),
          _image(2 * shot.size.x, 2 * shot.size.y),
          _depths(4 * shot.size.x * shot.size.y, infinity),
          _centre((window.x + window.z) / 2, (window.y + window.w) / 2) {
        const Vector2 fit = _image.size() / Vector2(window.z - window.x, window.w - window.y);
        // The smaller fit shows the whole window, with a margin of 2.5 per cent at both ends of
        // the tighter direction.
        _zoom = std::min(fit.x, fit.y) * filledShare;
    }

    void expose(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vector2 pa = project(a), pb = project(b), pc = project(c);
        const float area = edge(pa, pb, pc);
        // Triangles that face away or have no area are dropped, so a flat piece needs back faces
        // to show from both sides.
        if (area <= 0) return;
        // Clamping keeps the loops inside the image. A triangle wholly outside gives an empty
        // range or pixels that the weights reject.
        const Vector2Int first(glm::max(glm::min(pa, glm::min(pb, pc)), Vector2(0)));
        const Vector2Int last(glm::min(glm::max(pa, glm::max(pb, pc)), _image.size() - 1.f));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vector2 point = Vector2(x, y) + 0.5f;
                // Shares of the three corners, which add up to 1. The projection is parallel, so
                // they blend depth and texture without a perspective correction.
                const Vector3 weights = Vector3(edge(pb, pc, point), edge(pc, pa, point), edge(pa, pb, point)) / area;
                // The small tolerance keeps rounding from opening gaps along shared edges.
                if (std::min({weights.x, weights.y, weights.z}) < -1e-5f) continue;
                const auto blend = [&](auto member) {
                    return a.*member * weights.x + b.*member * weights.y + c.*member * weights.z;
                };
                float& depth = _depths[y * _image.width() + x];
                if (blend(&Vertex::position).z >= depth) continue;
                const Rgba color = shade(blend(&Vertex::color), blend(&Vertex::uv), blend(&Vertex::normal));
                // Must come before the depth is written, or clear texels would hide what lies
                // behind them.
                if (color.a <= 0) continue;
                depth = blend(&Vertex::position).z;
                // The lights can exceed 1, so colours are capped here.
                _image.blend(x, y, glm::min(color, 1.f));
            }
        }
    }

    Image develop() const { return _image.halved(); }

private:
    static float edge(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    Vector2 project(const Vertex& vertex) const {
        // The mesh has y upwards and the image has rows downwards, hence the negative zoom.
        return _image.size() / 2.f + (Vector2(vertex.position) - _centre) * Vector2(_zoom, -_zoom);
    }

    Rgba shade(Rgba paint, Vector2 uv, Vector3 normal) const {
        if (_shot.texture) paint *= _shot.texture->sample(uv);
        // Blending the corners' normals shortens them.
        normal = glm::normalize(normal);
        if (_shot.finish == Finish::Sunlit) return shadeSunlit(paint, normal);
        return _shot.finish == Finish::Wet ? shadeWet(paint, normal) : shadePolished(paint, normal);
    }

    const Shot& _shot;
    Image _image;
    std::vector<float> _depths;
    Vector2 _centre;
    float _zoom;
};

} // namespace

Image photograph(const Mesh& mesh, const Shot& shot) {
    Film film(shot, shot.window ? *shot.window : windowAround(mesh));
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        film.expose(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                    mesh.vertices[mesh.indices[i + 2]]);
    return film.develop();
}

} // namespace tidelark::art
