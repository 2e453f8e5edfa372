/*
 * Tells the GPU side how the two vertex structs lie in memory, and stores a mesh's triangles as
 * plain bytes. A mesh copies its vertices and indices but keeps only a view of the layout, which
 * is why the tables are static.
 */
#include "engine/render/mesh.h"

namespace tidelark {

std::span<const VertexAttribute> ColoredVertex::layout() {
    static constexpr VertexAttribute attributes[] = {
        {VertexSlot::Position, VertexType::Float, 3, offsetof(ColoredVertex, position)},
        {VertexSlot::Uv, VertexType::Float, 2, offsetof(ColoredVertex, uv)},
        {VertexSlot::Color, VertexType::UnitByte, 4, offsetof(ColoredVertex, color)},
    };
    return attributes;
}

// Joints are Byte and not UnitByte, so joint 7 reads as 7 and not as 7 / 255.
std::span<const VertexAttribute> ModelVertex::layout() {
    static constexpr VertexAttribute attributes[] = {
        {VertexSlot::Position, VertexType::Float, 3, offsetof(ModelVertex, position)},
        {VertexSlot::Normal, VertexType::Float, 3, offsetof(ModelVertex, normal)},
        {VertexSlot::Uv, VertexType::Float, 2, offsetof(ModelVertex, uv)},
        {VertexSlot::Data0, VertexType::Float, 2, offsetof(ModelVertex, secondUv)},
        {VertexSlot::Color, VertexType::UnitByte, 4, offsetof(ModelVertex, color)},
        {VertexSlot::Joints, VertexType::Byte, 4, offsetof(ModelVertex, joints)},
        {VertexSlot::Weights, VertexType::Float, 4, offsetof(ModelVertex, weights)},
    };
    return attributes;
}

void Mesh::setTriangles(std::span<const std::byte> vertices, std::size_t stride,
                        std::span<const VertexAttribute> layout, std::span<const std::uint32_t> indices) {
    // Compares addresses, not contents: refilling with the same vertex struct keeps the cache and
    // only raises the revision.
    if (layout.data() != _layout.data()) _gpu.clear();
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
    _layout = layout;
    _stride = stride;
    ++_revision;
}

} // namespace tidelark
