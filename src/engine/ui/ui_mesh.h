// The triangles of one graphic, in its node's own space.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <array>
#include <vector>

namespace tidelark {

struct UiVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color = Color::white;
    /// With `edge` above zero the texture's red channel is a distance field, whose shape ends at that value.
    float edge = 0;
    float softness = 0;
    /// Free for effects and their shaders.
    Vector2 secondUv;

    static std::span<const VertexAttribute> layout();
};

/// Bottom left, top left, top right, bottom right.
using UiQuad = std::array<UiVertex, 4>;

UiQuad makeQuad(const Rect& rect, const Rect& uv, Color32 color);

class UiMesh {
public:
    /// A run of indices that ends where the next begins.
    struct Part {
        /// Empty for plain colour.
        Ref<Texture> texture;
        std::uint32_t firstIndex = 0;
    };

    std::vector<UiVertex> vertices;

    /// For the triangles that are added from now on.
    void useTexture(const Ref<Texture>& texture);
    void addQuad(const UiQuad& quad);
    void addQuad(const Rect& rect, const Rect& uv, Color32 color) { addQuad(makeQuad(rect, uv, color)); }
    /// Gives its index.
    std::uint32_t addVertex(const UiVertex& vertex);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void append(const UiMesh& other);
    void clear();

    const std::vector<Part>& parts() const { return _parts; }
    std::span<const std::uint32_t> indicesOf(std::size_t part) const;

private:
    std::vector<std::uint32_t> _indices;
    std::vector<Part> _parts;
};

} // namespace tidelark
