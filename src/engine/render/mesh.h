// Triangles, with vertices of any plain struct. Cheap to refill every frame.
#pragma once

#include "engine/content/asset.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/render/gpu/gpu_cache.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tidelark {

/// Shaders know these as `aPosition`, `aUv` and so on. A missing colour reads as white.
enum class VertexSlot { Position, Uv, Color, Normal, Joints, Weights, Data0, Data1, Data2, Data3 };
/// `UnitByte` reads as 0..1 and `Byte` as 0..255.
enum class VertexType { Float, UnitByte, Byte };

struct VertexAttribute {
    VertexSlot slot;
    VertexType type;
    int count;
    std::size_t offset;
};

/// The vertex of lines and particles.
struct ColoredVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;

    static std::span<const VertexAttribute> layout();
};

/// The vertex of models.
struct ModelVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector2 secondUv;
    Color32 color = Color::white;
    std::array<std::uint8_t, 4> joints{};
    Vector4 weights;

    static std::span<const VertexAttribute> layout();
};

/// A run of indices that is drawn with one material.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// What a skinned mesh knows of one joint.
struct MeshJoint {
    Matrix4 inverseBind;
    /// The box around the vertices that it moves, in the mesh's space.
    std::optional<Bounds> moved;
};

class Mesh : public Asset {
public:
    /// As many as fit the smallest uniform space that OpenGL ES 3 allows.
    static constexpr std::size_t MaxJoints = 64;

    /// `V::layout()` gives the attributes, and must stay valid for good. Every index must name a vertex.
    template <class V>
    void setTriangles(const std::vector<V>& vertices, std::span<const std::uint32_t> indices) {
        setTriangles(std::as_bytes(std::span(vertices)), sizeof(V), V::layout(), indices);
    }
    void setTriangles(std::span<const std::byte> vertices, std::size_t stride, std::span<const VertexAttribute> layout,
                      std::span<const std::uint32_t> indices);

    std::size_t vertexCount() const { return _stride ? _vertices.size() / _stride : 0; }
    MeshPart whole() const { return {0, std::uint32_t(_indices.size())}; }

    /// One for each material. None means the whole mesh.
    std::vector<MeshPart> parts;
    /// Set by whoever fills the mesh; renderers skip what lies outside the view.
    Bounds bounds;
    std::vector<MeshJoint> joints;

private:
    friend class GpuMesh;

    std::vector<std::byte> _vertices;
    std::vector<std::uint32_t> _indices;
    std::span<const VertexAttribute> _layout;
    std::size_t _stride = 0;
    unsigned _revision = 0;
    GpuCache _gpu;
};

} // namespace tidelark
