/*
 * Turns parsed JSON into a tree of dormant nodes in two passes: the first makes and numbers the
 * nodes and components, the second fills in component fields, so that a reference may point to an
 * object later in the file. Parsing can also happen earlier, on a worker: the result then waits in
 * a map by path until the loader takes it, and is used only if the file's bytes are still the
 * same.
 */
#include "engine/templates/template_reader.h"

#include "engine/async/waits.h"
#include "engine/async/workers.h"
#include "engine/content/content_reader.h"
#include "engine/content/resources.h"
#include "engine/json/serializer.h"
#include "engine/object/containers.h"
#include "engine/render/model/model.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"

#include <map>

namespace tidelark {
namespace {

/// Nodes and components refer to each other by number: a node, its components, then its children, depth first.
class TemplateReader : ContentReader {
public:
    Ref<Node> readTree(const Json& json) {
        const Ref<Node> root = Node::createDormant(json.at("name").asString());
        build(*root, json);
        for (const auto& [instance, fields] : _unread) readDocument(*fields, *instance.type, instance.address);
        return root;
    }

private:
    static std::span<const Json> listIn(const Json& json, std::string_view name) {
        return json.contains(name) ? json[name].elements() : std::span<const Json>();
    }

    void build(Node& node, const Json& json) {
        // The order of these pushes is the numbering that references rely on. A root with two
        // components and one child gives the root 0, the components 1 and 2, and the child 3.
        // Nodes that a model brings get a number only if the JSON lists them too.
        _objects.push_back(&node);
        applySettings(node, json);
        // The model comes before the lists, because their entries marked "fromModel" look up nodes
        // and components that it has made.
        if (const Json* model = json.find("model")) loadResource<Model>(model->asString())->buildUnder(node);
        for (const Json& component : listIn(json, "components")) {
            Component& built = componentOf(node, component);
            _objects.push_back(&built);
            // Only noted here: the fields may refer to objects that have no number yet.
            _unread.emplace_back(Type::instanceOf(built), &component.at("fields"));
        }
        for (const Json& child : listIn(json, "children")) build(childOf(node, child), child);
    }

    static void applySettings(Node& node, const Json& json) {
        readJson(json["tag"], node.tag);
        readJson(json["layer"], node.layer);
        if (const Json* active = json.find("active")) node.setActive(active->asBool());
        if (const Json* position = json.find("position")) node.setLocalPosition(fromJson<Vector3>(*position));
        if (const Json* rotation = json.find("rotation")) node.setLocalRotation(fromJson<Quaternion>(*rotation));
        if (const Json* scale = json.find("scale")) node.setLocalScale(fromJson<Vector3>(*scale));
    }

    static Node& childOf(Node& parent, const Json& json) {
        const std::string& name = json.at("name").asString();
        if (json.contains("fromModel")) return *parent.findChild(name);
        const Ref<Node> child = Node::createDormant(name);
        // Once the parent holds the child, the reference returned below stays good after the local
        // Ref is gone.
        child->setParent(&parent);
        return *child;
    }

    static Component& componentOf(Node& node, const Json& json) {
        const std::string& name = json.at("class").asString();
        const Type* type = Type::find(name);
        // The first component of exactly this type is taken, not one of a derived type. If the
        // model made none, a new one is created below.
        if (json.contains("fromModel")) {
            for (const auto& component : node.components())
                if (Type::instanceOf(*component).type == type) return *component;
        }
        if (!type || !type->create || !type->derivesFrom(typeOf<Component>()))
            throw JsonError(name + " is not a component");
        // This Ref keeps the new component alive until the node has taken it.
        const RefBase created = type->create();
        auto* const component = static_cast<Component*>(created.lifetime()->object);
        node.attach(component);
        return *component;
    }

    // Handles three kinds of field. A Ref goes to the base class, an event gets one wire appended
    // for each element of the list, and what remains is a handle, given as the number of an
    // object.
    void readReference(const Json& json, const Type& type, void* value) override {
        if (type.kind == TypeKind::Ref) return ContentReader::readReference(json, type, value);
        if (type.kind == TypeKind::Event) {
            for (const Json& wire : json.elements())
                static_cast<EventBase*>(value)->wires.push_back(readWire(wire, type.element));
            return;
        }
        Object& object = objectAt(json);
        // Converts the object to the type that the handle points to; null means that the object is
        // not of that type.
        void* const target = type.targetFromObject ? type.targetFromObject(&object) : nullptr;
        if (!target) throw JsonError("not a kind of " + type.element->name);
        *static_cast<HandleBase*>(value) = {target, object.lifetime()};
    }

    // A member that takes a parameter gets the constant if the JSON has one, and otherwise the
    // argument of the event, which must then carry one. For a member that takes nothing, neither
    // is set.
    EventWire readWire(const Json& json, const Type* eventArgument) {
        Object& target = objectAt(json.at("target"));
        EventWire wire{.target = &target, .after = fromJson<float>(json["after"])};
        const Type* parameter = bindMember(wire, *Type::instanceOf(target).type, json);
        if (const Json* constant = json.find("constant"); constant && parameter) {
            wire.argumentType = parameter;
            wire.constant = readValue(*constant, *parameter);
        } else if (parameter) {
            if (!eventArgument) throw JsonError("a wire lacks its argument");
            wire.argumentType = eventArgument;
        }
        // The condition is read as a value of the event's own argument type, whatever the member
        // takes, and only simple kinds are allowed.
        if (const Json* condition = json.find("when"); condition && eventArgument) {
            using enum TypeKind;
            if (!contains(std::array{Bool, Integer, Enum, String}, eventArgument->kind))
                throw JsonError(eventArgument->name + " cannot be a wire's condition");
            wire.conditionType = eventArgument;
            wire.condition = readValue(*condition, *eventArgument);
        }
        return wire;
    }

    /// Returns the type of what the member takes, or null.
    static const Type* bindMember(EventWire& wire, const Type& type, const Json& json) {
        const std::string& name = json.at("member").asString();
        const auto overloads = type.findMethods(name);
        // Methods go before fields. If no method has this name, the list is empty, no index is
        // below its size, and the name is looked up as a field.
        if (const auto overload = fromJson<size_t>(json["overload"]); overload < overloads.size()) {
            wire.method = overloads[overload];
            return wire.method->parameter;
        }
        wire.field = type.findField(name);
        if (!wire.field) throw JsonError(type.name + " has no " + name);
        // A plain field takes a value of its own type. An event as the target takes nothing, so
        // one that needs an argument is refused.
        if (wire.field->type->kind != TypeKind::Event) return wire.field->type;
        if (wire.field->type->element) throw JsonError(name + " needs an argument");
        return nullptr;
    }

    // Makes an empty value of the type and reads the JSON into its address; the returned RefBase
    // owns it.
    RefBase readValue(const Json& json, const Type& type) {
        if (!type.create) throw JsonError(type.name + " has no description");
        RefBase value = type.create();
        read(json, type, value.address());
        return value;
    }

    Object& objectAt(const Json& number) const {
        // The cast to size_t lets one comparison catch both ends: -1 becomes a huge number and
        // fails like one past the last object.
        if (size_t(number.asInt()) >= _objects.size()) number.failExpected("the number of a node or component");
        return *_objects[number.asInt()];
    }

    // Plain pointers, good as long as readTree holds the root and the tree holds its parts.
    std::vector<Object*> _objects;
    // The pointers lead into the JSON given to readTree, which must stay in place until the second
    // pass is done.
    std::vector<std::pair<Instance, const Json*>> _unread;
};

/// A file parsed on a worker, with the bytes it was parsed from.
struct ParsedFile {
    std::string bytes;
    Json json;
};

/// By resource path, until the template is loaded. Only the main thread touches these.
thread_local std::map<std::string, ParsedFile, std::less<>> parsedAhead;
thread_local auto lastParseFrame = decltype(Time::frameCount())(-1);

const FrameSystem parsedAheadForgotten(FramePhase::Starts, nullptr, [] {
    parsedAhead.clear();
    lastParseFrame = -1;
});

/// The parse ahead only where it was of these very bytes: the file may have been replaced since, by a new bundle.
Json parsedFile(const AssetSource& source) {
    // The entry leaves the map even if its bytes turn out to differ, so a parse is used at most
    // once and an outdated one does not linger.
    auto parsed = parsedAhead.extract(source.path);
    return parsed && parsed.mapped().bytes == source.bytes ? std::move(parsed.mapped().json)
                                                           : Json::parse(source.bytes);
}

/// A model serves as a template of just its nodes, unless a template of the same name adds to it.
const AssetLoader<Template>
    loader({".template", ".glb"},
           [](const AssetSource& source) {
               if (source.extension == ".template") return readTemplate(parsedFile(source));
               // The name is the last part of the path: "props/rock" gives "rock". Without a slash
               // rfind returns npos, and adding 1 wraps it to 0, which keeps the whole path.
               return readTemplate(
                   Json::object({{"name", source.path.substr(source.path.rfind('/') + 1)}, {"model", source.path}}));
           },
           {".glb"});

} // namespace

Ref<Template> readTemplate(const Json& compiled) {
    const auto result = makeRef<Template>();
    result->prototype = TemplateReader().readTree(compiled);
    // The presence of the key decides, not its value.
    result->hasSeparateRoots = compiled.contains("separateRoots");
    return result;
}

Task<> parseTemplateAhead(std::string path) {
    // One a frame where workers run in the frame, as in journeys: parses asked for together would share one.
    while (workerMode() == WorkerMode::FrameBoundary && Time::frameCount() == lastParseFrame) co_await nextFrame();
    // Checked after the wait above, during which the template may have been loaded or parsed.
    if (isResourceLoaded(typeid(Template), path) || parsedAhead.contains(path)) co_return;
    std::optional<std::string> bytes = findResourceFile(path + ".template");
    if (!bytes) co_return;
    // Set before the parse is awaited, so that another call in this frame already sees it and
    // waits.
    lastParseFrame = Time::frameCount();
    try {
        ParsedFile parsed = co_await runOnWorker([bytes = std::move(*bytes)]() mutable {
            // The parse must come first, since the next line moves the bytes away.
            Json json = Json::parse(bytes);
            return ParsedFile{std::move(bytes), std::move(json)};
        });
        // A load meanwhile has read the file itself, and would not take this one.
        if (!isResourceLoaded(typeid(Template), path)) parsedAhead.insert_or_assign(path, std::move(parsed));
    } catch (const JsonError&) { // NOLINT(bugprone-empty-catch)
        // The load reads the file again, and reports the fault with its name.
    }
    // Where the parse ran on this thread, in this frame, the read waits for the next one.
    if (workerMode() == WorkerMode::FrameBoundary) co_await nextFrame();
}

void forgetTemplateParsedAhead(std::string_view path) {
    // Found first and erased by iterator, so that no std::string has to be made from the view.
    if (const auto found = parsedAhead.find(path); found != parsedAhead.end()) parsedAhead.erase(found);
}

} // namespace tidelark
