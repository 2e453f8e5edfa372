// A finished model: named nodes, the meshes on them, a skeleton and its clips. It is saved as binary glTF.
#pragma once

#include "tools/art/kit/mesh.h"

#include <optional>
#include <string>
#include <vector>

namespace tidelark::art {

/// Nodes stand unrotated at rest, so a joint's axes are the model's.
struct ModelNode {
    std::string name;
    /// An index into the model's nodes; none for a node directly under the model's root.
    std::optional<int> parent;
    /// In the model's space.
    Vector3 position;
    Mesh mesh;
    std::string material;
    bool isSkinned = false;
};

/// Where a node is at one moment of a clip, relative to its place at rest.
struct NodePose {
    Quaternion rotation;
    Vector3 offset;
};

struct ModelClip {
    std::string name;
    float seconds = 1;
    /// The nodes that the clip moves.
    std::vector<int> nodes;
    /// The pose of one of them at a phase from 0 to 1.
    std::function<NodePose(int node, float phase)> pose;
    bool loops = true;
};

struct Model {
    /// The skeleton's joints come first: a vertex's binding counts in this list.
    std::vector<ModelNode> nodes;
    int jointCount = 0;
    std::vector<ModelClip> clips;
    /// A PNG that all its materials show, if any.
    std::string picture;

    int addJoint(std::string name, std::optional<int> parent, Vector3 position);
    void addMarker(std::string name, std::optional<int> parent, Vector3 position);
    void addMesh(std::string name, Mesh mesh, std::string material);
    void addSkinnedMesh(std::string name, Mesh mesh, std::string material);

    /// The skinned meshes as they stand at one moment of a clip.
    Mesh posed(const ModelClip& clip, float phase) const;
    Vector3 localPosition(int node) const;
};

std::string toGlb(const Model& model);

} // namespace tidelark::art
