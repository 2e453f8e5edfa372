/*
 * Registers loaders that read a `.glb` as a model, a clip or a mesh, and copies a decoded model
 * into the scene. The clip and mesh loaders load the model at the same path and look up the named
 * part in it. `buildUnder` makes the nodes first and then gives renderers to those with a mesh.
 */
#include "engine/render/model/model.h"

#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(Model, Asset) {}

namespace {

const AssetLoader<Model> modelLoader({".glb"}, [](const AssetSource& source) {
    return Model::decode(source.bytes, source.path + source.extension);
});
const AssetLoader<AnimationClip> clipLoader({".glb"},
                                            [](const AssetSource& source) {
                                                return loadResource<Model>(source.path)->findClip(source.part);
                                            },
                                            {".glb"});
const AssetLoader<Mesh> meshLoader({".glb"},
                                   [](const AssetSource& source) {
                                       return loadResource<Model>(source.path)->findMesh(source.part);
                                   },
                                   {".glb"});

Ref<Material> materialFor(const ModelSurface& surface) {
    if (!surface.material.empty())
        if (auto material = findResource<Material>(surface.material)) return material;
    // Made anew for each surface, so that two surfaces of different colours do not overwrite each
    // other's `_Color`.
    auto material = makeRef<Material>(findResource<Shader>("lit"));
    material->properties.setColor("_Color", surface.color);
    return material;
}

void dress(MeshRendererBase& renderer, const ModelNode& source) {
    renderer.mesh = source.mesh;
    for (const ModelSurface& surface : source.surfaces) {
        // Materials and textures grow in step: the same index in both belongs to one part of the
        // mesh.
        renderer.materials.push_back(materialFor(surface));
        renderer.textures.push_back(surface.texture);
    }
}

} // namespace

void Model::buildUnder(Node& root) const {
    std::vector<Handle<Node>> built;
    for (const ModelNode& source : nodes) {
        // `built` has the indices of `nodes`, so a parent must come before its children: a node
        // with parent 0 reads `built[0]`, which is already there.
        const Handle<Node> node = Node::create(source.name, source.parent < 0 ? Handle(&root) : built[source.parent]);
        node->layer = root.layer;
        node->setLocalPosition(source.position);
        node->setLocalRotation(source.rotation);
        node->setLocalScale(source.scale);
        built.push_back(node);
    }
    // A second pass, because joints may come later in the list than the mesh they bend: a mesh on
    // node 1 can name joints 2 and 3.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const ModelNode& source = nodes[index];
        if (!source.mesh) continue;
        if (source.joints.empty()) {
            dress(*built[index]->addComponent<MeshRenderer>(), source);
            continue;
        }
        const auto skinned = built[index]->addComponent<SkinnedMeshRenderer>();
        dress(*skinned, source);
        for (const int joint : source.joints) skinned->joints.push_back(built[joint]);
    }
}

Ref<AnimationClip> Model::findClip(std::string_view clipName) const {
    return firstOrDefault(clips, [&](const auto& clip) { return clip->name == clipName; });
}

Ref<Mesh> Model::findMesh(std::string_view nodeName) const {
    // An empty name takes the first mesh of the model. A node of the right name but without a mesh
    // is passed over.
    for (const ModelNode& node : nodes)
        if (node.mesh && (nodeName.empty() || node.name == nodeName)) return node.mesh;
    return {};
}

} // namespace tidelark
