// Components that show a mesh: rigid, or bent by a skeleton.
#pragma once

#include "engine/render/renderer.h"

namespace tidelark {

/// What the two kinds share. Code that looks for one kind does not find the other.
class MeshRendererBase : public Renderer {
public:
    Ref<Mesh> mesh;
    /// For each part, the picture that came with the model. It is the `_MainTex` of a material that names none.
    std::vector<Ref<Texture>> textures;

protected:
    void submitParts(DrawList& list, DrawItem item) const;
};

class MeshRenderer : public MeshRendererBase {
public:
    Bounds bounds() const override;

private:
    void submit(DrawList& list) override;
};

/// Its joints are ordinary nodes. Without any it moves rigidly with its own node.
class SkinnedMeshRenderer : public MeshRendererBase {
public:
    /// Follows the pose.
    Bounds bounds() const override;

    /// In the order of `mesh->joints`.
    std::vector<Handle<Node>> joints;

private:
    void submit(DrawList& list) override;
    bool isPosed() const;
    Matrix4 jointToWorld(std::size_t index) const;

    std::vector<Vector4> _jointRows;
};

} // namespace tidelark
