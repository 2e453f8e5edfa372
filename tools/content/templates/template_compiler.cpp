/*
 * Compiles a template or a data asset to JSON. compileTemplate composes the draft, numbers it and
 * then walks it with compileNode, which leaves the values to ValueCompiler. The numbers must be
 * complete before the first value is compiled, because a field may refer to a node further down.
 * Settings and components are guarded one by one, so a mistake in one does not keep the others
 * from being compiled.
 */
#include "tools/content/templates/template_compiler.h"

#include "engine/describe/type_of.h"
#include "engine/render/layers.h"
#include "engine/render/model/model.h"
#include "tools/content/inspection.h"
#include "tools/content/templates/draft_composer.h"

namespace tidelark {
namespace {

// Nodes and components share one count: a root with two components takes 0, 1 and 2, and the next
// node gets 3. Handles are compiled to these numbers, so neither the tree nor the order of
// components may change afterwards.
void assignNumbers(DraftNode& root) {
    int next = 0;
    for (DraftNode* node : root.subtree()) {
        node->number = next++;
        for (DraftComponent& component : node->components) component.number = next++;
    }
}

int layerOf(const Yaml& setting) {
    // An empty optional compares less than 0, so text goes on to the lookup by name. So does a
    // number outside 0 to 31.
    if (const auto number = setting.tryInteger(); number >= 0 && number < 32) return int(*number);
    if (const auto named = findLayer(setting.text())) return *named;
    const auto names = layerNames();
    setting.failUnknown("layer", setting.text(), std::vector<std::string>(names.begin(), names.end()));
}

Json compileSetting(const Yaml& setting, const ValueCompiler& values) {
    const std::string& key = setting.key;
    if (key == "active") return setting.boolean();
    if (key == "tag") return setting.text();
    if (key == "model") return values.compile(setting, typeOf<Ref<Model>>());
    if (key == "rotation") return values.compile(setting, typeOf<Quaternion>());
    // Two numbers scale the plane and leave depth alone: [2, 3] becomes [2, 3, 1].
    if (key == "scale" && setting.isList() && setting.size() == 2)
        return Json::array({setting.at(0).number(), setting.at(1).number(), 1});
    return key == "layer" ? layerOf(setting) : values.compile(setting, typeOf<Vector3>());
}

Json compileComponent(const DraftComponent& component, const CompileContext& context) {
    const Type& type = *component.type;
    if (!type.create) component.layers.back().fail(type.name + " is abstract or has no default constructor");
    Json json = Json::object({{"class", type.name}, {"fields", ValueCompiler(context).compileComponent(component)}});
    if (component.fromModel) json.set("fromModel", true);
    context.usage.noteComponent(type, json["fields"]);
    return json;
}

// The context is taken by value, so setting its node here does not disturb the parent or the
// siblings.
Json compileNode(DraftNode& node, const Json& inheritedLayer, CompileContext context) {
    context.node = &node;
    Json json = Json::object({{"name", node.name}});
    if (node.fromModel) json.set("fromModel", true);
    // The inherited layer is set first and overwritten by a `layer` of the node itself. What json
    // holds after the settings goes on to the children.
    if (!inheritedLayer.isNull()) json.set("layer", inheritedLayer);
    for (const Yaml& setting : node.settings)
        context.problems.guard([&] { json.set(setting.key, compileSetting(setting, ValueCompiler(context))); });

    // Both stay null until something is appended, and empty lists are left out of the JSON.
    Json components, children;
    for (const DraftComponent& component : node.components)
        context.problems.guard([&] { components.append(compileComponent(component, context)); });
    for (const auto& child : node.children)
        if (!child->isSlot) children.append(compileNode(*child, json["layer"], context));
    if (!components.isNull()) json.set("components", std::move(components));
    if (!children.isNull()) json.set("children", std::move(children));
    return json;
}

} // namespace

Json compileTemplate(const Yaml& document, std::string name, CompileContext context) {
    Json json;
    context.problems.guard([&] {
        const Draft draft = DraftComposer(context.catalog, context.problems).compose(document, std::move(name));
        assignNumbers(*draft.root);
        // The draft lives until the end of this block, as long as the context needs it.
        context.draft = &draft;
        json = compileNode(*draft.root, {}, context);
        if (draft.hasSeparateRoots) json.set("separateRoots", true);
    });
    // Null if a mistake ended the work before the root was compiled.
    return json;
}

Json compileDataAsset(const Yaml& document, const CompileContext& context) {
    Json json;
    context.problems.guard([&] {
        // The single key names the class, which ValueCompiler::owned looks up as a subclass of
        // Asset.
        if (!document.isMap() || document.size() != 1) document.fail("a data asset is written as 'Class: {fields}'");
        json = ValueCompiler(context).compile(document, typeOf<Ref<Asset>>());
    });
    return json;
}

} // namespace tidelark
