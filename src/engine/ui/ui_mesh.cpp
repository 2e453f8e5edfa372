/*
 * Gathers vertices and triangle indices and splits the indices into runs by texture. `useTexture`
 * opens a run, and the triangles added afterwards fall into it until another opens. The runs share
 * one vertex list, so an index counts from the start of `vertices`, not from its run.
 */
#include "engine/ui/ui_mesh.h"

namespace tidelark {

std::span<const VertexAttribute> UiVertex::layout() {
    static constexpr VertexAttribute attributes[]{
        {VertexSlot::Position, VertexType::Float, 3, offsetof(UiVertex, position)},
        {VertexSlot::Uv, VertexType::Float, 2, offsetof(UiVertex, uv)},
        {VertexSlot::Color, VertexType::UnitByte, 4, offsetof(UiVertex, color)},
        {VertexSlot::Data0, VertexType::Float, 4, offsetof(UiVertex, edge)},
    };
    return attributes;
}

UiQuad makeQuad(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](Vector2 at) {
        return UiVertex{.position = {rect.pointAt(at), 0}, .uv = uv.pointAt(at), .color = color};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

void UiMesh::useTexture(const Ref<Texture>& texture) {
    if (_parts.empty() || _parts.back().texture != texture) _parts.push_back({texture, std::uint32_t(_indices.size())});
}

void UiMesh::addQuad(const UiQuad& quad) {
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    // Both triangles share the diagonal from bottom left to top right and wind the same way.
    addTriangle(first, first + 1, first + 2);
    addTriangle(first + 2, first + 3, first);
}

std::uint32_t UiMesh::addVertex(const UiVertex& vertex) {
    vertices.push_back(vertex);
    return std::uint32_t(vertices.size() - 1);
}

void UiMesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Triangles added before any `useTexture` still need a run, so an untextured one starts at
    // index zero.
    if (_parts.empty()) _parts.emplace_back();
    _indices.insert(_indices.end(), {a, b, c});
}

void UiMesh::append(const UiMesh& other) {
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::size_t part = 0; part < other._parts.size(); ++part) {
        useTexture(other._parts[part].texture);
        // Indices move past the vertices that were here before: with four of them, 2 becomes 6.
        for (const std::uint32_t index : other.indicesOf(part)) _indices.push_back(first + index);
    }
}

void UiMesh::clear() {
    vertices.clear();
    _indices.clear();
    _parts.clear();
}

std::span<const std::uint32_t> UiMesh::indicesOf(std::size_t part) const {
    // With runs starting at 0 and 6 among 9 indices, part 0 is 0 to 5 and part 1 is 6 to 8.
    const std::size_t end = part + 1 < _parts.size() ? _parts[part + 1].firstIndex : _indices.size();
    return std::span(_indices).first(end).subspan(_parts[part].firstIndex);
}

} // namespace tidelark
