/*
 * Turns a mesh and its materials into draw items, one for each material that is set. Both
 * renderers first leave out what is on another layer or out of view, then share the loop over the
 * parts. The skinned one also works out a matrix for each joint, and falls back to rigid drawing
 * when its joints do not match the mesh.
 */
#include "engine/render/model/mesh_renderer.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(MeshRendererBase, Renderer) {
    FIELDS(mesh, textures);
}

DESCRIBE(MeshRenderer, MeshRendererBase) {}

DESCRIBE(SkinnedMeshRenderer, MeshRendererBase) {
    FIELDS(joints);
}

namespace {

const ShaderProperty MainTexture = "_MainTex";

Bounds rigidBounds(const MeshRendererBase& renderer) {
    return (renderer.mesh ? renderer.mesh->bounds : Bounds()).transformed(renderer.node()->localToWorld());
}

} // namespace

// The mesh must be set, which both submit methods test first.
void MeshRendererBase::submitParts(DrawList& list, DrawItem item) const {
    item.mesh = mesh.get();
    for (std::size_t index = 0; index < materials.size(); ++index) {
        if (!materials[index]) continue;
        const bool namesTexture = properties.find(MainTexture) || materials[index]->properties.find(MainTexture);
        // Materials beyond the last part draw that part again: with 2 parts, a third material
        // gives part 1 a second pass.
        item.part = mesh->parts.empty() ? mesh->whole() : mesh->parts[std::min(index, mesh->parts.size() - 1)];
        item.material = materials[index].get();
        // The renderer's own texture gives way when its properties or the material already name a
        // main texture.
        item.texture = index < textures.size() && !namesTexture ? textures[index].get() : nullptr;
        list.add(item);
    }
}

Bounds MeshRenderer::bounds() const {
    return rigidBounds(*this);
}

void MeshRenderer::submit(DrawList& list) {
    if (!mesh || !isOnLayerOf(list)) return;
    const Bounds box = bounds();
    if (!list.view().sees(box)) return;
    DrawItem item = makeItem(list, box.center);
    item.transform = node()->localToWorld();
    submitParts(list, item);
}

bool SkinnedMeshRenderer::isPosed() const {
    return mesh && !joints.empty() && joints.size() == mesh->joints.size();
}

Matrix4 SkinnedMeshRenderer::jointToWorld(std::size_t index) const {
    // A joint that is not set leaves its vertices where the rigid mesh would have them.
    return joints[index] ? joints[index]->localToWorld() * mesh->joints[index].inverseBind : node()->localToWorld();
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!isPosed()) return rigidBounds(*this);
    std::optional<Bounds> box;
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const std::optional<Bounds>& moved = mesh->joints[index].moved;
        if (!moved) continue;
        // Each joint carries the box of the vertices it moves, so the union follows the pose
        // without a look at the vertices.
        const Bounds part = moved->transformed(jointToWorld(index));
        if (box) box->enclose(part);
        else box = part;
    }
    return box ? *box : rigidBounds(*this);
}

void SkinnedMeshRenderer::submit(DrawList& list) {
    if (!mesh || !isOnLayerOf(list)) return;
    const Bounds box = bounds();
    if (!list.view().sees(box)) return;
    _jointRows.clear();
    for (std::size_t index = 0; isPosed() && index < joints.size(); ++index) {
        // glm stores columns, so the transpose makes rows addressable. The fourth, (0, 0, 0, 1)
        // for such transforms, is left out: 64 joints take 192 vectors.
        const Matrix4 rows = glm::transpose(jointToWorld(index));
        _jointRows.insert(_jointRows.end(), {rows[0], rows[1], rows[2]});
    }
    DrawItem item = makeItem(list, box.center);
    item.transform = node()->localToWorld();
    item.joints = _jointRows;
    submitParts(list, item);
}

} // namespace tidelark
