/*
 * Adds the named nodes of a model file to a draft by reading the JSON at the front of the binary
 * glTF file. addModelOutline finds the first scene, and addNodes follows its node indices down the
 * tree.
 */
#include "tools/content/templates/model_outline.h"

#include "engine/describe/type.h"
#include "engine/json/json.h"

#include <cstring>

namespace tidelark {
namespace {

/// Only the file's table of contents is read: decoding the meshes and pictures of every model would take seconds.
Json tableOfContents(std::string_view glb) {
    constexpr size_t lengthOffset = 12, textOffset = 20;
    uint32_t length = 0;
    // This check also covers the four bytes of the length, which end at 16. A length beyond the
    // end of the file is cut short by substr.
    if (glb.size() < textOffset) throw JsonError("not a binary glTF file");
    std::memcpy(&length, glb.data() + lengthOffset, sizeof length);
    return Json::parse(glb.substr(textOffset, length));
}

void addNodes(DraftNode& parent, const Json& indices, const Json& nodes, const Yaml& written) {
    if (indices.isNull()) return;
    for (const Json& index : indices.elements()) {
        const Json& source = nodes[index.asInt()];
        // A node without a name is left out together with everything below it.
        if (!source.contains("name")) continue;
        DraftNode& node = *parent.children.emplace_back(std::make_unique<DraftNode>());
        node.name = source["name"].asString();
        node.place = written;
        node.parent = &parent;
        node.fromModel = true;
        const Type* renderer = Type::find(source.contains("skin") ? "SkinnedMeshRenderer" : "MeshRenderer");
        // The component gets no layers, which lets findCounterpart replace it with a related class
        // from a template.
        if (renderer && source.contains("mesh")) node.components.push_back({.type = renderer, .fromModel = true});
        addNodes(node, source["children"], nodes, written);
    }
}

} // namespace

void addModelOutline(DraftNode& node, std::string_view glb, const Yaml& written) try {
    const Json contents = tableOfContents(glb);
    addNodes(node, contents["scenes"][0]["nodes"], contents["nodes"], written);
} catch (const JsonError& error) {
    // Damage is reported at the place where the template names the model.
    written.fail(std::string("the model is damaged: ") + error.what());
}

} // namespace tidelark
