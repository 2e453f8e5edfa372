// A template after composition: the whole tree of nodes, with the settings that each file gave still in YAML.
#pragma once

#include "tools/common/yaml.h"

#include <map>

namespace tidelark {

struct Type;

struct DraftComponent {
    const Type* type = nullptr;
    /// Tells two of one class apart: "hide" for `Tweener#hide`.
    std::string label;
    /// The kit's settings first, then those of each file that uses it.
    std::vector<Yaml> layers;
    /// The model brings it; the template only changes it.
    bool fromModel = false;
    /// What references to it say in the compiled template.
    int number = 0;

    std::string fullName() const;
};

struct DraftNode {
    std::string name;
    /// Where it was first written.
    Yaml place;
    /// active, layer, tag, position, rotation, scale, model.
    Yaml settings;
    std::vector<DraftComponent> components;
    DraftNode* parent = nullptr;
    std::vector<std::unique_ptr<DraftNode>> children;
    /// The marker in front of which the children of whoever uses this node go.
    DraftNode* slot = nullptr;
    bool isSlot = false;
    bool fromModel = false;
    int number = 0;

    /// This node, then everything below it, without slot markers.
    std::vector<DraftNode*> subtree();
    std::string path() const;
};

struct Draft {
    std::unique_ptr<DraftNode> root;
    bool hasSeparateRoots = false;
    /// What `root` means in each use of each file.
    std::map<std::shared_ptr<const std::string>, DraftNode*> rootByOrigin;
    /// Nodes that were removed. They are kept so that the roots above stay valid.
    std::vector<std::unique_ptr<DraftNode>> removed;

    /// The node that `path` ("Title", "Row/Icon", "root", "self", "parent") means in the value `written`, when read
    /// by `reader`. Of several with one name it is the nearest.
    DraftNode& findNode(std::string_view path, const Yaml& written, DraftNode& reader) const;
};

/// The node at `path` below `top`, where each name may lie at any depth below the one before it.
DraftNode& findBelow(DraftNode& top, std::string_view path, const Yaml& written);

} // namespace tidelark
