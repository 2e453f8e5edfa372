/*
 * Assembles a model's node list and computes how its skinned meshes look at a moment of a clip.
 * Joints, markers and meshes share one list, in which the joints must come first and each parent
 * before its children.
 */
#include "tools/art/kit/model.h"

namespace tidelark::art {

int Model::addJoint(std::string name, std::optional<int> parent, Vector3 position) {
    addMarker(std::move(name), parent, position);
    // The number returned is the node's index only while joints alone have been added. After two
    // joints and a marker, the next joint would be node 3 but be reported as 2.
    return jointCount++;
}

void Model::addMarker(std::string name, std::optional<int> parent, Vector3 position) {
    nodes.push_back({.name = std::move(name), .parent = parent, .position = position});
}

void Model::addMesh(std::string name, Mesh mesh, std::string material) {
    nodes.push_back({.name = std::move(name), .mesh = std::move(mesh), .material = std::move(material)});
}

void Model::addSkinnedMesh(std::string name, Mesh mesh, std::string material) {
    addMesh(std::move(name), std::move(mesh), std::move(material));
    nodes.back().isSkinned = true;
}

Vector3 Model::localPosition(int node) const {
    const std::optional<int> parent = nodes[node].parent;
    return nodes[node].position - (parent ? nodes[*parent].position : Vector3());
}

Mesh Model::posed(const ModelClip& clip, float phase) const {
    std::vector<NodePose> joints;
    for (int joint = 0; joint < jointCount; ++joint) {
        const bool isMoved = std::ranges::find(clip.nodes, joint) != clip.nodes.end();
        const NodePose own = isMoved ? clip.pose(joint, phase) : NodePose{};
        // Reads a result computed earlier in this loop, hence parents first.
        const NodePose parent = nodes[joint].parent ? joints[*nodes[joint].parent] : NodePose{};
        // Here `offset` holds the joint's posed place in the model's space, not its shift from
        // rest.
        joints.push_back(
            {parent.rotation * own.rotation, parent.offset + parent.rotation * (localPosition(joint) + own.offset)});
    }
    Mesh mesh;
    for (const ModelNode& node : nodes)
        if (node.isSkinned) mesh.add(node.mesh);
    return mesh.each([&](Vertex& vertex) {
        const auto movedBy = [&](int joint) {
            // Takes the vertex relative to the resting joint, turns it, and puts it at the posed
            // joint.
            return joints[joint].offset + joints[joint].rotation * (vertex.position - nodes[joint].position);
        };
        const auto [joint, next, weight] = vertex.binding;
        vertex.position = mix(movedBy(joint), movedBy(next), weight);
        vertex.normal = mix(joints[joint].rotation * vertex.normal, joints[next].rotation * vertex.normal, weight);
    });
}

} // namespace tidelark::art
