// A binary glTF file: a tree of named nodes with meshes, skins and clips, converted to the engine's space.
// "pike" is the model (or a template of it), "pike#swim" one of its clips and "pike#Body" the mesh on one of its nodes.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <optional>

namespace tidelark {

class Node;

struct InvalidModel : Exception {
    using Exception::Exception;
};

/// How one part of a mesh looks.
struct ModelSurface {
    /// The resource path of a material. One that does not exist gives way to the shader "lit", in `color`.
    std::string material;
    Color color = Color::white;
    Ref<Texture> texture;
};

struct ModelNode {
    std::string name;
    /// An earlier node, or -1.
    int parent = -1;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};

    Ref<Mesh> mesh;
    std::vector<ModelSurface> surfaces;
    /// The nodes that bend the mesh; none when it is rigid.
    std::vector<int> joints;
};

class Model : public Asset {
public:
    /// Throws `InvalidModel` for a damaged file, and for one that points outside itself. From a resource file, named
    /// with its extension, its pictures read their bytes there again when they need them after the card has them.
    static Ref<Model> decode(std::string_view glb, std::optional<std::string> resourceFile = {});

    /// Adds the nodes below `root`, on its layer, with a renderer for each mesh.
    void buildUnder(Node& root) const;

    Ref<AnimationClip> findClip(std::string_view clipName) const;
    Ref<Mesh> findMesh(std::string_view nodeName) const;

    std::vector<ModelNode> nodes;
    std::vector<Ref<AnimationClip>> clips;
};

} // namespace tidelark
