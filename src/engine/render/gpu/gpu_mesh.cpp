/*
 * Keeps a mesh's vertices and indices in OpenGL buffers and draws ranges of them. Each draw
 * fetches the mesh's cached copy, binds its vertex array and sends the data again if the mesh's
 * revision is not the one last uploaded. The constructor records just the vertex layout; the data
 * follows with the first draw.
 */
#include "engine/render/gpu/gpu_mesh.h"

#include <epoxy/gl.h>

namespace tidelark {

namespace {

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL takes offsets so.
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (const VertexAttribute& attribute : mesh._layout) {
        const auto slot = GLuint(attribute.slot);
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, attribute.count, attribute.type == VertexType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == VertexType::UnitByte, GLsizei(mesh._stride),
                              bufferOffset(attribute.offset));
    }
}

void GpuMesh::upload(const Mesh& mesh) {
    // The first upload finds no revision and expects the mesh to stay as it is; a second shows
    // that it changes.
    const GLenum usage = _revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh._vertices), mesh._vertices.data(), usage);
    // The index buffer's binding belongs to the vertex array, so `draw` must have bound that array
    // before this.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(mesh._indices).size_bytes()), mesh._indices.data(),
                 usage);
    _revision = mesh._revision;
}

void GpuMesh::draw(const Mesh& mesh, MeshPart part) {
    if (std::size_t(part.firstIndex) + part.indexCount > mesh._indices.size())
        throw InvalidArgument("A draw reaches past the end of its mesh.");
    auto& buffers = mesh._gpu.get<GpuMesh>(mesh);
    glBindVertexArray(buffers._vertexArray);
    if (buffers._revision != mesh._revision) buffers.upload(mesh);
    // A mesh whose layout has no colour reads this constant instead, and so counts as white.
    glVertexAttrib4f(GLuint(VertexSlot::Color), 1, 1, 1, 1);
    glDrawElements(GL_TRIANGLES, GLsizei(part.indexCount), GL_UNSIGNED_INT,
                   bufferOffset(part.firstIndex * sizeof(std::uint32_t)));
}

} // namespace tidelark
