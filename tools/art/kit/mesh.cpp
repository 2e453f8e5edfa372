/*
 * Builds triangle meshes and reshapes them in place. Nearly all the solids come from `surface`,
 * which lays a grid of vertices, joins them into triangles and computes smooth normals; `wire`
 * goes through `tube`, and `ellipsoid` through `lathe`. The editing methods return the mesh itself
 * so that calls can be chained, and their order matters, because several of them read the
 * positions, normals or texture coordinates that earlier ones left. Indices come in threes
 * throughout, one triangle after another.
 */
#include "tools/art/kit/mesh.h"

#include <array>
#include <map>

namespace tidelark::art {
namespace {

// The fallback keeps collapsed triangles and cancelled sums from giving a division by zero.
Vector3 unitOr(Vector3 vector, Vector3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

// The result's length is twice the triangle's area, which computeNormals uses as a weight.
// `firstIndex` must be the start of a triangle.
Vector3 faceOf(const Mesh& mesh, size_t firstIndex) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

} // namespace

// With first = 3 and count = 4, place 1.25 gives joints 4 and 5 with weight 0.25 on the second. At
// the end of the chain both joints are the last one. `count` must be at least 1.
Binding Binding::alongChain(int first, int count, float place) {
    place = std::clamp(place, 0.f, static_cast<float>(count - 1));
    const int joint = static_cast<int>(place);
    return {first + joint, first + std::min(joint + 1, count - 1), fraction(place)};
}

// `other` must not be this mesh, as a vector cannot insert its own range; addBackFaces and
// addMirrorImage pass a changed copy.
Mesh& Mesh::add(const Mesh& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

Mesh& Mesh::move(Vector3 offset) {
    return each([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::rotate(Quaternion rotation) {
    return each([&](Vertex& vertex) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
}

Mesh& Mesh::scale(Vector3 factors) {
    // An odd number of negative factors turns the triangles inside out, and swapping two corners
    // turns them back.
    if (factors.x * factors.y * factors.z < 0)
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return each([&](Vertex& vertex) {
        vertex.position *= factors;
        // Dividing keeps normals upright on a stretched surface, where multiplying would tilt
        // them. No factor may be zero.
        vertex.normal = unitOr(vertex.normal / factors, yAxis);
    });
}

Mesh& Mesh::tint(Rgb color, float alpha) {
    return each([&](Vertex& vertex) { vertex.color = Rgba(color, alpha); });
}

// Takes the present coordinates as a place within the patch, so a second call would map into a
// part of it.
Mesh& Mesh::mapTo(const Patch& patch) {
    return each([&](Vertex& vertex) { vertex.uv = patch.at(vertex.uv.x, vertex.uv.y); });
}

Mesh& Mesh::bindTo(int joint) {
    return each([&](Vertex& vertex) { vertex.binding = {joint, joint, 0}; });
}

Mesh& Mesh::flip() {
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return each([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::addBackFaces() {
    return add(Mesh(*this).flip());
}

Mesh& Mesh::addMirrorImage() {
    return add(Mesh(*this).scale({-1, 1, 1}));
}

// `wanted` gets a zero facing for a triangle without area. Vertices that are kept hold on to their
// old normals.
Mesh& Mesh::keepTriangles(const std::function<bool(Vector3, Vector3)>& wanted) {
    Mesh kept;
    std::map<uint32_t, uint32_t> newIndices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const std::span<const uint32_t> corners(&indices[i], 3);
        Vector3 centre;
        for (const uint32_t corner : corners) centre += vertices[corner].position / 3.f;
        if (!wanted(centre, unitOr(faceOf(*this, i), {}))) continue;
        for (const uint32_t corner : corners) {
            // Each old vertex gets the next free number when first met, so triangles that shared
            // it still do.
            const auto [entry, isNew] = newIndices.try_emplace(corner, kept.vertices.size());
            if (isNew) kept.vertices.push_back(vertices[corner]);
            kept.indices.push_back(entry->second);
        }
    }
    return *this = std::move(kept);
}

Mesh& Mesh::facet() {
    Mesh faceted;
    for (size_t i = 0; i < indices.size(); ++i) {
        faceted.vertices.push_back(vertices[indices[i]]);
        // i - i % 3 is the triangle's first index: 6 for i = 7.
        faceted.vertices.back().normal = unitOr(faceOf(*this, i - i % 3), yAxis);
        faceted.indices.push_back(i);
    }
    return *this = std::move(faceted);
}

// Places are compared on a grid of 1e-5, so x = 0.5 and x = 0.500001 both count as 50000 and
// rounding errors do not open a seam. Larger triangles weigh more. Back faces at the same places
// would cancel the sums, so addBackFaces belongs after this.
Mesh& Mesh::computeNormals() {
    const auto placeOf = [](const Vertex& vertex) {
        const Vector3 scaled = vertex.position * 1e5f;
        return std::array{std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
    };
    std::map<std::array<long, 3>, Vector3> sums;
    for (size_t i = 0; i < indices.size(); ++i) sums[placeOf(vertices[indices[i]])] += faceOf(*this, i - i % 3);
    return each([&](Vertex& vertex) { vertex.normal = unitOr(sums[placeOf(vertex)], yAxis); });
}

// Calls `vertexAt` row by row with rising v, which `tube` depends on. Normals that it sets are
// overwritten.
Mesh surface(int columns, int rows, const std::function<Vertex(float, float)>& vertexAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.vertices.push_back(vertexAt(share(column, columns), share(row, rows)));
            if (row == rows || column == columns) continue;
            // With 2 columns a row has 3 vertices, so vertex 1 has 4 above it and yields the
            // triangles 1, 2, 4 and 2, 5, 4.
            const uint32_t here = row * (columns + 1) + column, above = here + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {here, here + 1, above, here + 1, above + 1, above});
        }
    }
    return mesh.computeNormals();
}

Mesh tube(int sides, int segments, const std::function<Vector3(float)>& path,
          const std::function<float(float)>& radius) {
    // Carried from ring to ring, so that the tube does not twist.
    Vector3 across = glm::normalize(Vector3(1, 0.013f, 0.007f));
    return surface(sides, segments, [&](float u, float v) {
        const Vector3 along = unitOr(path(std::min(v + 0.002f, 1.f)) - path(std::max(v - 0.002f, 0.f)), zAxis);
        // Removes the part of `across` that runs along the path. The slight tilt of its starting
        // value leaves something over even for a path along x.
        across = unitOr(across - along * glm::dot(across, along), yAxis);
        const Vector3 outwards = across * std::cos(u * tau) + glm::cross(along, across) * std::sin(u * tau);
        return Vertex{path(v) + outwards * radius(v), {u, v}};
    });
}

Mesh wire(const std::vector<Vector3>& points, float radius, int segments) {
    return tube(5, segments, [&](float t) { return through(points, t); }, [=](float) { return radius; });
}

Mesh lathe(int sides, const std::vector<Vector2>& outline) {
    const int rows = static_cast<int>(outline.size()) - 1;
    return surface(sides, rows, [&](float u, float v) {
        // Rounding picks the exact outline point although v * rows may fall just short of a whole
        // number.
        const Vector2& point = outline[std::lround(v * static_cast<float>(rows))];
        // Texture v follows height, not point count: heights 0, 1 and 4 give 0, 0.25 and 1. The
        // first and last heights must differ.
        const float along = (point.y - outline.front().y) / (outline.back().y - outline.front().y);
        return Vertex{{point.x * std::cos(u * tau), point.x * std::sin(u * tau), point.y}, {u, saturate(along)}};
    });
}

Mesh ring(float radius, float thickness, int segments) {
    return surface(segments, 5, [&](float u, float v) {
        const float reach = radius + thickness * std::cos(v * tau);
        return Vertex{{reach * std::cos(u * tau), reach * std::sin(u * tau), thickness * std::sin(v * tau)}, {v, u}};
    });
}

Mesh ellipsoid(Vector3 radii, int sides) {
    std::vector<Vector2> outline;
    const int rows = sides * 2 / 3;
    for (int row = 0; row <= rows; ++row)
        outline.emplace_back(std::sin(share(row, rows) * pi), -std::cos(share(row, rows) * pi));
    // Scaling the finished unit sphere also corrects its normals for unequal radii.
    return lathe(sides, outline).scale(radii);
}

Mesh roundedBox(Vector3 size, float cornerRadius) {
    // A sphere cut into its eight octants, which are then pulled apart.
    constexpr int perQuarter = 4;
    // Half the size of the inner box that the octants' centres span. The radius must be above zero
    // and at most half the shortest side.
    const Vector3 core = size / 2.f - cornerRadius;
    // Steps 0 to 3 cover the first quarter turn and 4 to 7 the second. Steps 3 and 4 thus share an
    // angle but belong to different octants, and the gap between them becomes a flat side.
    const auto angleOf = [](int step) {
        const int quarter = step / perQuarter;
        return (static_cast<float>(quarter) + share(step % perQuarter, perQuarter - 1)) * pi / 2;
    };
    Mesh box = surface(4 * perQuarter, 2 * perQuarter + 1, [&](float u, float v) {
        const int column = static_cast<int>(std::lround(u * 4 * perQuarter)) % (4 * perQuarter);
        const int row = static_cast<int>(std::lround(v * (2 * perQuarter + 1))) - 1;
        // The extra first and last rows shrink to a point on the z axis, which closes the bottom
        // and the top.
        const bool isCap = row < 0 || row == 2 * perQuarter;
        const float around = angleOf(column), up = angleOf(std::clamp(row, 0, 2 * perQuarter - 1));
        const int quarter = column / perQuarter;
        const Vector3 side(quarter % 3 == 0 ? 1 : -1, quarter < 2 ? 1 : -1, row < perQuarter ? -1 : 1);
        const Vector3 normal(std::cos(around) * std::sin(up), std::sin(around) * std::sin(up), -std::cos(up));
        return Vertex{side * core * (isCap ? zAxis : Vector3(1)) + normal * cornerRadius, {u, v}};
    });
    return box.each([&](Vertex& vertex) {
        // Measured from the inner box, so flat sides get even normals in place of the smoothed
        // ones from `surface`.
        vertex.normal = unitOr(vertex.position - glm::clamp(vertex.position, -core, core), yAxis);
    });
}

} // namespace tidelark::art
