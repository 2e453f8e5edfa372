/*
 * Builds a tree of draft nodes from a template document and the templates it uses. compose starts
 * at the root with applyDefinition, which expands a definition and hands the plain result to
 * apply; apply works through `use`, the model, the members and the parts, and is entered again for
 * children and parts. A used definition is applied to the very node that uses it, so what the user
 * writes is layered on top. The draft and the stack of definitions in use serve the whole run,
 * while a Scope belongs to one use. Rectangles are added last, once the tree is complete.
 */
#include "tools/content/templates/draft_composer.h"

#include "engine/describe/type_of.h"
#include "engine/object/containers.h"
#include "engine/object/scope_guard.h"
#include "engine/render/model/model.h"
#include "engine/scene/component.h"
#include "tools/content/content_catalog.h"
#include "tools/content/templates/expansion.h"
#include "tools/content/templates/model_outline.h"

namespace tidelark {
namespace {

// These become settings of the node, except where isRectangleKey claims one first.
const std::vector<std::string> transformKeys{"active", "layer", "tag", "position", "rotation", "scale"};
// apply deals with `use`, `with`, `model` and `parts` itself; being listed here keeps applyMember
// from taking them for components.
const std::vector<std::string> structureKeys{"name", "use", "with", "model", "children", "roots", "parts"};

const Type* rectangleType() {
    return Type::find("RectTransform");
}

/// The fields of a rectangle can be written on its node. A position with three numbers is a place in the world.
bool isRectangleKey(const Yaml& member) {
    // `position: [10, 20]` belongs to the rectangle. With three numbers the answer is no, so
    // applyMember stores a setting instead, which addRectangles later reads as a place in the
    // world.
    if (member.key == "position") return member.size() == 2 && rectangleType();
    return member.key != "enabled" && rectangleType() && rectangleType()->findField(member.key);
}

[[noreturn]] void failUnknownKey(const Yaml& member) {
    // The cast is needed because std::isupper is undefined for a negative char. A capital brings
    // up the component classes as suggestions, a small letter the settings and rectangle fields.
    const bool looksLikeClass = std::isupper(uint8_t(member.key[0]));
    std::vector<std::string> known;
    if (looksLikeClass) {
        for (const Type* type : Type::all())
            if (type->derivesFrom(typeOf<Component>())) known.push_back(type->name);
    } else {
        known = transformKeys;
        std::ranges::copy(structureKeys, std::back_inserter(known));
        if (rectangleType())
            for (const Field& field : rectangleType()->ownFields) known.emplace_back(field.name);
    }
    member.failUnknown(looksLikeClass ? "component" : "node setting", member.key, known);
}

/// A class takes the place of its base that an earlier file put there, and keeps what was set on it.
DraftComponent* findCounterpart(DraftNode& node, const Type& type, std::string_view label, const Yaml& written) {
    DraftComponent* related = nullptr;
    for (DraftComponent& component : node.components) {
        if (component.label != label) continue;
        if (component.type == &type) return &component;
        // Files are compared as pointers, and applyDefinition makes a new one for each use. So a
        // class and its subclass written side by side in one file stay two components, while a
        // subclass written by the user of a template takes over the template's component. One
        // without layers, as a model's nodes bring along, can be taken over too.
        const bool isInherited = component.layers.empty() || component.layers.back().file != written.file;
        if (isInherited && (type.derivesFrom(*component.type) || component.type->derivesFrom(type)))
            related = &component;
    }
    return related;
}

/// Whatever lies in a rectangle is one too, unless it is placed in the world.
void addRectangles(DraftNode& node, bool insideRectangle) {
    const auto own = std::ranges::find(node.components, rectangleType(), &DraftComponent::type);
    const bool isInWorld = node.fromModel || node.settings.find("model") || node.settings.find("position");
    const bool isCanvas =
        contains(node.components | std::views::transform(&DraftComponent::type), Type::find("Canvas"));
    const bool isRectangle = own != node.components.end() || isCanvas || (insideRectangle && !isInWorld);
    // Either way the rectangle ends up in front; rotating keeps the other components in their
    // order.
    if (own != node.components.end()) std::rotate(node.components.begin(), own, own + 1);
    else if (isRectangle) node.components.insert(node.components.begin(), {.type = rectangleType()});
    for (const auto& child : node.children) addRectangles(*child, isRectangle);
}

} // namespace

Draft DraftComposer::compose(const Yaml& document, std::string name) {
    _draft = {.root = std::make_unique<DraftNode>(name, document.derived(Yaml::Kind::Null))};
    applyDefinition(*_draft.root, document, document, document.derived(Yaml::Kind::Null));
    // A used template may have renamed the root through its own `name`, so the given name is put
    // back unless this document chose one.
    if (!document.find("name")) _draft.root->name = std::move(name);
    addRectangles(*_draft.root, false);
    return std::move(_draft);
}

void DraftComposer::applyDefinition(DraftNode& node, const Yaml& definition, const Yaml& document,
                                    const Yaml& arguments) {
    // One definition may be used many times side by side but not within itself, since the stack
    // holds those being applied right now. They are recognised by address, so the unexpanded YAML
    // must not move during the run.
    if (contains(_definitionsInUse, &definition)) arguments.fail("this template uses itself");
    _definitionsInUse.push_back(&definition);
    // Pops on a thrown mistake as well; otherwise a later use of the same definition would look
    // like a cycle.
    const ScopeGuard finished([this] { _definitionsInUse.pop_back(); });

    // A fresh pointer even for a file that was used before: it marks this one use, so that names
    // written in it are looked up below this node and not in another copy.
    const auto origin = std::make_shared<const std::string>(*definition.file);
    _draft.rootByOrigin[origin] = &node;
    Scope scope{&document};
    apply(node, expand(definition, arguments, _catalog.values(), origin), scope);
    // Without a slot of its own, a definition leaves in place the one that a template it uses has
    // set on the node.
    if (scope.slot) node.slot = scope.slot;
}

void DraftComposer::apply(DraftNode& node, const Yaml& written, Scope& scope) {
    if (written && !written.isMap()) written.fail("a node is a map of settings, components and children");
    // This has to come first, so that the node's own settings replace those of the used template
    // and its children find the slot.
    applyUse(node, written, scope);
    // Children may go below the model's nodes, and parts may name the children.
    if (const Yaml* model = written.find("model")) applyModel(node, *model);
    for (const Yaml& member : written) _problems.guard([&] { applyMember(node, member, scope); });
    for (const Yaml& part : written["parts"]) _problems.guard([&] { applyPart(node, part, scope); });
}

void DraftComposer::applyUse(DraftNode& node, const Yaml& written, const Scope& scope) {
    const Yaml *use = written.find("use"), *with = written.find("with");
    if (!use && with) with->fail("'with' needs a 'use'");
    if (!use) return;
    const Yaml arguments = with ? *with : use->derived(Yaml::Kind::Null);
    // A local definition keeps the current document and can therefore use its neighbours under
    // `define`; one from the catalogue looks in its own file.
    const Yaml* local = (*scope.document)["define"].find(use->text());
    const Yaml& definition = local ? *local : _catalog.definitionNamedBy(*use);
    // `ui/Button` gives "Button". Without a slash rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole text.
    if (node.name.empty()) node.name = use->text().substr(use->text().rfind('/') + 1);
    applyDefinition(node, definition, local ? *scope.document : definition, arguments);
}

void DraftComposer::applyModel(DraftNode& node, const Yaml& path) {
    if (node.settings.find("model")) path.fail("the node already has a model");
    _catalog.checkAsset(path, typeOf<Model>(), _catalog.bundleOf(path.text() + ".glb"));
    node.settings.set("model", path);
    addModelOutline(node, _catalog.readModel(path), path);
}

void DraftComposer::applyMember(DraftNode& node, const Yaml& member, Scope& scope) {
    if (member.key == "name") {
        node.name = member.text();
    } else if (member.key == "children" || member.key == "roots") {
        if (member.isScalar() && member.scalar != "slot") member.fail("children is a list of nodes");
        // A template with `roots` that is used further down has a parent here and just adds
        // children.
        _draft.hasSeparateRoots |= member.key == "roots" && !node.parent;
        addChild(node, member, scope);
    } else if (isRectangleKey(member)) {
        // `position: [10, 20]` is applied as if `RectTransform: {position: [10, 20]}` had been
        // written, so several such keys become layers of one component.
        Yaml fields = member.derived(Yaml::Kind::Map);
        fields.key = rectangleType()->name;
        fields.items.push_back(member);
        applyComponent(node, fields);
    } else if (contains(transformKeys, member.key)) {
        node.settings.set(member.key, member);
    } else if (!contains(structureKeys, member.key)) {
        applyComponent(node, member);
    }
}

void DraftComposer::applyComponent(DraftNode& node, const Yaml& written) {
    // `Tween#hide` is the class `Tween` with the label `hide`. Labels let a node hold several
    // components of one class.
    const size_t mark = written.key.find('#');
    const std::string label = mark == std::string::npos ? "" : written.key.substr(mark + 1);
    const Type* type = Type::find(written.key.substr(0, mark));
    if (!type) failUnknownKey(written);
    if (!type->derivesFrom(typeOf<Component>()))
        written.fail(type->name + " is not a component, or its DESCRIBE does not name its base");

    DraftComponent* component = findCounterpart(node, *type, label, written);
    if (written.scalar == "remove") {
        if (!component || component->fromModel) written.fail("there is no " + written.key + " to remove");
        node.components.erase(node.components.begin() + (component - node.components.data()));
        return;
    }
    if (!component) component = &node.components.emplace_back(type, label);
    // The more derived class of the two stays, whichever was written first, and the layers
    // gathered so far are kept.
    if (type->derivesFrom(*component->type)) component->type = type;
    component->layers.push_back(written);
}

void DraftComposer::applyPart(DraftNode& node, const Yaml& written, Scope& scope) {
    DraftNode& part = findBelow(node, written.key, written);
    if (written.scalar != "remove") return apply(part, written, scope);
    if (part.fromModel) written.fail("a model's node cannot be removed; give it 'active: false'");
    remove(part);
}

void DraftComposer::addChild(DraftNode& parent, const Yaml& written, Scope& scope) {
    if (written.isNull()) return;
    if (written.isList()) {
        for (const Yaml& item : written) _problems.guard([&] { addChild(parent, item, scope); });
        return;
    }
    // With a slot, new children go in front of it: if the used template has [a, slot, b], adding c
    // and then d gives [a, c, d, slot, b]. Without one the search for a null pointer finds
    // nothing, and the child goes to the end.
    DraftNode& container = parent.slot ? *parent.slot->parent : parent;
    const auto position = std::ranges::find(container.children, parent.slot, &std::unique_ptr<DraftNode>::get);
    DraftNode& child = **container.children.insert(position, std::make_unique<DraftNode>());
    child.parent = &container;
    child.place = written.derived(Yaml::Kind::Null);
    child.isSlot = written.scalar == "slot";
    // The placeholder stays in the tree to mark the position, and compileNode skips it. If a
    // definition has several, the last one counts.
    if (child.isSlot) return void(scope.slot = &child);

    // Named first, so that others can still refer to it when something in it is wrong.
    child.name = written["name"].text("");
    apply(child, written, scope);
    if (child.name.empty()) child.name = child.components.empty() ? "Node" : child.components.back().type->name;
}

void DraftComposer::remove(DraftNode& node) {
    auto& siblings = node.parent->children;
    const auto position = std::ranges::find(siblings, &node, &std::unique_ptr<DraftNode>::get);
    // The node is kept alive instead of destroyed, because rootByOrigin or a `slot` may still
    // point to it or into its subtree.
    _draft.removed.push_back(std::move(*position));
    siblings.erase(position);
}

} // namespace tidelark
