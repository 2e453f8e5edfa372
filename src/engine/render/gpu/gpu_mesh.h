// A mesh's buffers on the card.
#pragma once

#include "engine/render/gpu/gl_object.h"
#include "engine/render/mesh.h"

#include <optional>

namespace tidelark {

class GpuMesh : public GpuCache::Entry {
public:
    /// Draws with the program and state now in force, uploading the mesh first if it has changed.
    static void draw(const Mesh& mesh, MeshPart part);
    explicit GpuMesh(const Mesh& mesh);

private:
    void upload(const Mesh& mesh);

    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
    std::optional<unsigned> _revision;
};

} // namespace tidelark
