/*
 * Copies a node with its components and children into a new dormant tree. The first pass builds
 * the nodes and blank components and records which copy stands for which original. The second
 * walks the described fields, and copy chooses by type whether a value is assigned, walked, shared
 * or duplicated. Handles that point into the original tree are turned to their counterparts by
 * remap, while those that point outside it keep their target.
 */
#include "engine/content/asset.h"
#include "engine/describe/conversion.h"
#include "engine/describe/type_of.h"
#include "engine/templates/instantiate.h"

#include <algorithm>

namespace tidelark {
namespace {

/// First makes every node and component, so that the fields can then refer to any of them.
class Cloner {
public:
    Ref<Node> clone(const Node& original) {
        const Ref<Node> root = cloneStructure(original, nullptr);
        // This must wait until the whole structure stands, since a field may point to a node or
        // component that comes later in the tree.
        for (const ComponentPair& pair : _components) copyFields(*pair.type, pair.copy, pair.original);
        return root;
    }

private:
    struct Counterpart {
        const Lifetime* original;
        Object* copy;
    };
    struct ComponentPair {
        const Type* type;
        const void* original;
        void* copy;
    };

    Ref<Node> cloneStructure(const Node& original, Node* parent) {
        Ref<Node> copy = Node::createDormant(original.name);
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->setLocalPosition(original.localPosition());
        copy->setLocalRotation(original.localRotation());
        copy->setLocalScale(original.localScale());
        copy->setActive(original.activeSelf());
        // The root is given no parent, even when the original has one.
        if (parent) copy->setParent(parent);
        _counterparts.push_back({original.lifetime(), copy.get()});
        for (const auto& component : original.components()) addBlankCopy(*component, *copy);
        for (const auto& child : original.childList()) cloneStructure(*child, copy.get());
        return copy;
    }

    void addBlankCopy(Component& original, Node& node) {
        const auto [type, address] = Type::instanceOf(original);
        // A component is made through its type's create, so one without it stops the whole clone
        // before any field is copied.
        if (!type->create)
            throw InvalidOperation(original.node()->path() + " cannot be copied: " + type->name + " has no DESCRIBE");
        const RefBase copy = type->create();
        node.attach(static_cast<Component*>(copy.lifetime()->object));
        _counterparts.push_back({original.lifetime(), copy.lifetime()->object});
        _components.push_back({type, address, copy.address()});
    }

    void copyFields(const Type& type, void* to, const void* from) {
        for (const Field& field : type.fields()) copy(*field.type, field.in(to), field.in(from));
    }

    void copy(const Type& type, void* to, const void* from) {
        // A type with assign is copied in one call, and nothing inside it is remapped. Only types
        // without one are taken apart below.
        if (type.assign) return type.assign(to, from);
        switch (type.kind) {
        case TypeKind::Class: return copyFields(type, to, from);
        case TypeKind::Optional:
        case TypeKind::List:
        case TypeKind::Map: return copyElements(type, to, from);
        case TypeKind::Ref: return copyReferent(type, *static_cast<RefBase*>(to), *static_cast<const RefBase*>(from));
        case TypeKind::Handle: return remap(*static_cast<HandleBase*>(to) = *static_cast<const HandleBase*>(from));
        case TypeKind::Event: return copyWires(*static_cast<EventBase*>(to), *static_cast<const EventBase*>(from));
        default: return copyValue(type, to, from);
        }
    }

    void copyElements(const Type& type, void* to, const void* from) {
        // A new component may already hold elements from its construction, which would otherwise
        // mix with the copied ones.
        type.container.clear(to);
        type.container.forEach(from, [&](const void* key, const void* value) {
            // The key is copied in full before it is added, so a handle in it is already remapped.
            // Containers without keys pass null. The temporary key lives until the element's value
            // has been copied too.
            copy(*type.element, type.container.add(to, key ? copyOf(*type.key, key).address() : nullptr), value);
        });
    }

    RefBase copyOf(const Type& type, const void* value) {
        RefBase result = type.create();
        copy(type, result.address(), value);
        return result;
    }

    /// Assets and other objects are shared. A plain record is part of its component's settings, and is copied.
    void copyReferent(const Type& type, RefBase& to, const RefBase& from) {
        // Sharing is the starting point, and it stands for an empty reference, for an Object and
        // for a record whose type has no create. Two references to one record each get a duplicate
        // of their own.
        to = from;
        if (!from || from.lifetime()->object) return;
        const Instance record =
            type.targetInstance ? type.targetInstance(from.address()) : Instance{type.element, from.address()};
        if (!record.type->create) return;
        const RefBase duplicate = copyOf(*record.type, record.address);
        // The duplicate is of the record's own type, so its address is converted to the type that
        // the reference declares.
        to = {record.type->upcast(duplicate.address(), *type.element), duplicate.lifetime()};
    }

    void copyWires(EventBase& to, const EventBase& from) {
        to.wires = from.wires;
        for (EventWire& wire : to.wires) {
            remap(wire.target);
            // The wires came over sharing their constants. One whose type has no assign may hold
            // handles, so it gets its own copy, in which they are remapped.
            if (wire.constant && !wire.argumentType->assign)
                wire.constant = copyOf(*wire.argumentType, wire.constant.address());
        }
    }

    void remap(HandleBase& handle) {
        if (!handle) return;
        // Sorted once, at the first handle. This holds because the first pass has added all the
        // counterparts by then; one added later would break the binary search.
        if (!std::exchange(_sorted, true)) std::ranges::sort(_counterparts, {}, &Counterpart::original);
        const auto found = std::ranges::lower_bound(_counterparts, handle.lifetime(), {}, &Counterpart::original);
        // The target lies outside the cloned tree, so both trees go on pointing to the same
        // object.
        if (found == _counterparts.end() || found->original != handle.lifetime()) return;
        // The copy is of the same class, so the base or interface that the handle points at lies at the same offset.
        const ptrdiff_t offset =
            static_cast<char*>(handle.address()) - reinterpret_cast<char*>(found->original->object);
        handle = {reinterpret_cast<char*>(found->copy) + offset, found->copy->lifetime()};
    }

    std::vector<Counterpart> _counterparts;
    std::vector<ComponentPair> _components;
    bool _sorted = false;
};

} // namespace

Ref<Node> cloneDormant(const Node& original) {
    // Each clone gets a fresh Cloner, since the counterparts and the sorted flag belong to a
    // single run.
    return Cloner().clone(original);
}

} // namespace tidelark
