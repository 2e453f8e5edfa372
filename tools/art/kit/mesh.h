// A triangle mesh being modelled, and the basic solids that models are put together from.
#pragma once

#include "tools/art/kit/image.h"

#include <functional>
#include <vector>

namespace tidelark::art {

/// Which two joints move a vertex.
struct Binding {
    int joint = 0;
    int nextJoint = 0;
    float nextWeight = 0;

    /// For a chain of `count` joints from `first`; `place` counts joints along it.
    static Binding alongChain(int first, int count, float place);
};

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Rgba color{1};
    Binding binding;
    Vector3 normal;
};

/// A triangle a, b, c faces along cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    Mesh& add(const Mesh& other);
    Mesh& move(Vector3 offset);
    Mesh& rotate(Quaternion rotation);
    /// A negative factor mirrors the mesh and keeps it facing outwards.
    Mesh& scale(Vector3 factors);
    Mesh& tint(Rgb color, float alpha = 1);
    Mesh& mapTo(const Patch& patch);
    Mesh& bindTo(int joint);
    Mesh& flip();
    Mesh& addBackFaces();
    Mesh& addMirrorImage();
    /// Drops the other triangles, and the vertices that only they used.
    Mesh& keepTriangles(const std::function<bool(Vector3 centre, Vector3 facing)>& wanted);
    /// Gives every triangle its own vertices and one normal.
    Mesh& facet();
    /// Smooths across seams too: vertices in one place share a normal.
    Mesh& computeNormals();

    template <typename Change>
    Mesh& each(Change change) {
        for (Vertex& vertex : vertices) change(vertex);
        return *this;
    }
};

/// A sheet over u, v = 0..1 that faces along cross(along u, along v).
Mesh surface(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt);
/// A round tube along a path. Texture u runs around it and v along it.
Mesh tube(int sides, int segments, const std::function<Vector3(float)>& path,
          const std::function<float(float)>& radius);
/// A wire of even thickness along a smooth curve through `points`.
Mesh wire(const std::vector<Vector3>& points, float radius, int segments = 12);
/// Turns an outline of (radius, z) points in rising z about the z axis.
Mesh lathe(int sides, const std::vector<Vector2>& outline);
/// A ring about the z axis.
Mesh ring(float radius, float thickness, int segments = 14);
Mesh ellipsoid(Vector3 radii, int sides = 12);
Mesh roundedBox(Vector3 size, float cornerRadius);

} // namespace tidelark::art
