/*
 * Resolves a clip track's node path and property name once into a node, a component and a raw
 * field address, then reads and writes that place as a Vector4 whatever its real type. The name
 * lookups happen in bind, while read and write only switch on the kind it chose. Before writing,
 * the value is brought to the form the target can hold and compared with what is there, so an
 * unchanged value causes no setter call and no notice to the component.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/clip_track.h"
#include "engine/describe/type.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/strings/strings.h"

namespace tidelark {
namespace {

// The order decides which node wins when names repeat: a child or descendant that is called like
// the root is taken before the root itself.
Handle<Node> findNode(const Handle<Node>& root, const std::string& path) {
    if (path.empty()) return root;
    if (auto child = root->findChild(path)) return child;
    if (auto descendant = root->findDescendant(path)) return descendant;
    return root->name == path ? root : nullptr;
}

// Zero marks a type that is not made of floats; bindComponent then refuses it.
int floatCount(const std::type_info& type) {
    if (type == typeid(float)) return 1;
    if (type == typeid(Vector2)) return 2;
    if (type == typeid(Vector3)) return 3;
    return type == typeid(Vector4) || type == typeid(Color) || type == typeid(Rect) ? 4 : 0;
}

/// The place of "y" in a vector or "a" in a colour; -1 for any other name.
int axisIndex(std::string_view name) {
    // Both alphabets share one string, four letters each, so the remainder gives the place: "b" is
    // found at 6, and 6 % 4 is 2, the same as "z". The size check keeps out longer runs such as
    // "xy", which find would also match.
    const std::size_t index = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : name.npos;
    return index == name.npos ? -1 : int(index % 4);
}

} // namespace

std::optional<AnimatedProperty> AnimatedProperty::bind(const Handle<Node>& root, const ClipTrack& track) {
    AnimatedProperty property;
    property._node = findNode(root, track.node);
    if (!property._node) return {};
    if (track.property == "position") property._kind = Kind::Position;
    else if (track.property == "rotation" || track.property == "euler") property._kind = Kind::Rotation;
    else if (track.property == "scale") property._kind = Kind::Scale;
    else if (track.property == "active") property._kind = Kind::Active;
    else if (!property.bindComponent(track.property)) return {};
    return property;
}

bool AnimatedProperty::bindComponent(std::string_view property) {
    const auto refusal = [&] { return InvalidArgument(fmt::format("'{}' cannot be animated", property)); };
    const std::vector<std::string> names = split(property, '.');
    const Type* type = Type::find(names[0]);
    if (!type || names.size() < 2) throw refusal();
    // The first component that can be seen as the named type wins. The address kept is that of its
    // part of this type, which the field offsets below start from.
    for (const Ref<Component>& component : _node->components()) {
        const Instance instance = Type::instanceOf(*component);
        _field = instance.type->upcast(instance.address, *type);
        _component = component;
        if (_field) break;
    }
    if (!_field) return false;
    if (names[1] == "enabled") {
        _kind = Kind::Enabled;
        return true;
    }

    // Steps inward through nested fields for as long as the names match, moving the address along.
    // Whatever is left over may only be a single axis letter, so "position.y" on a vector without
    // a field "y" leaves "y" in `rest`.
    std::span<const std::string> rest = std::span(names).subspan(1);
    for (const Field* field; !rest.empty() && (field = type->findField(rest[0])); rest = rest.subspan(1)) {
        _field = field->in(_field);
        type = field->type;
    }
    _count = 1;
    if (*type->info == typeid(bool)) _kind = Kind::Bool;
    else if (*type->info == typeid(int)) _kind = Kind::Integer;
    else if (*type->info == typeid(Color32)) _kind = Kind::Bytes, _count = 4;
    else _kind = Kind::Floats, _count = floatCount(*type->info);
    if (_count > 0 && rest.empty()) return true;

    // Reached with leftover names or an unsupported type. A count of zero refuses every axis, and
    // a bool or integer accepts only the first one.
    const int axis = rest.size() == 1 ? axisIndex(rest[0]) : -1;
    if (axis < 0 || axis >= _count) throw refusal();
    // A byte colour steps by one byte and the others by a float: "z" of a Vector3 lies 2 * 4 = 8
    // bytes in.
    _field = static_cast<char*>(_field) + std::size_t(axis) * (_kind == Kind::Bytes ? 1 : sizeof(float));
    _count = 1;
    return true;
}

Vector4 AnimatedProperty::read() const {
    Vector4 value(0);
    // `_field` is a raw address inside the component, so it may be followed only while the
    // component's handle still resolves. It stays null for the transform and active kinds, which
    // need the node alone.
    if (!_node || (_field && !_component)) return value;
    switch (_kind) {
    case Kind::Position: return {_node->localPosition(), 0};
    case Kind::Scale: return {_node->localScale(), 0};
    case Kind::Rotation: {
        const Quaternion& rotation = _node->localRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Kind::Active: value.x = _node->activeSelf(); break;
    case Kind::Enabled: value.x = _component->enabled(); break;
    case Kind::Bool: value.x = *static_cast<bool*>(_field); break;
    case Kind::Integer: value.x = float(*static_cast<int*>(_field)); break;
    case Kind::Floats: std::memcpy(&value.x, _field, std::size_t(_count) * sizeof(float)); break;
    case Kind::Bytes:
        for (int i = 0; i < _count; ++i) value[i] = static_cast<std::uint8_t*>(_field)[i] / 255.0f;
        break;
    }
    return value;
}

// The result must match what read returns for the same stored value, with unused parts zero.
// Otherwise the comparison in write would see a difference each time and write again.
Vector4 AnimatedProperty::storedForm(Vector4 value) const {
    switch (_kind) {
    case Kind::Position:
    case Kind::Scale: return {Vector3(value), 0};
    // A zero vector has no length to divide by, so it becomes the identity rotation.
    case Kind::Rotation: return value == Vector4(0) ? Vector4(0, 0, 0, 1) : glm::normalize(value);
    case Kind::Active:
    case Kind::Enabled:
    case Kind::Bool: return {value.x >= 0.5f, 0, 0, 0};
    case Kind::Integer: return {roundToEven(value.x), 0, 0, 0};
    // Passing through Color32 gives the value the same loss that storing it in bytes will. The
    // loop below then clears the parts beyond the bound count.
    case Kind::Bytes: value = Color(Color32(Color::fromVector(value))).toVector(); break;
    case Kind::Floats: break;
    }
    for (int i = _count; i < 4; ++i) value[i] = 0;
    return value;
}

void AnimatedProperty::write(Vector4 value) const {
    if (!_node || (_field && !_component)) return;
    value = storedForm(value);
    if (value == read()) return;
    switch (_kind) {
    case Kind::Position: return _node->setLocalPosition(Vector3(value));
    // The constructor takes w first, while the vector holds it last.
    case Kind::Rotation: return _node->setLocalRotation(Quaternion(value.w, value.x, value.y, value.z));
    case Kind::Scale: return _node->setLocalScale(Vector3(value));
    case Kind::Active: return _node->setActive(value.x != 0);
    case Kind::Enabled: return _component->setEnabled(value.x != 0);
    default: return writeField(value);
    }
}

void AnimatedProperty::writeField(Vector4 value) const {
    if (_kind == Kind::Bool) {
        *static_cast<bool*>(_field) = value.x != 0;
    } else if (_kind == Kind::Integer) {
        *static_cast<int*>(_field) = roundToInt(value.x);
    } else if (_kind == Kind::Bytes) {
        // With a single bound channel the value travels in x, so it lands in the first byte, and a
        // count of 1 copies just that byte to the channel that `_field` points at.
        const Color32 bytes = Color::fromVector(value);
        std::memcpy(_field, &bytes, std::size_t(_count));
    } else {
        std::memcpy(_field, &value.x, std::size_t(_count) * sizeof(float));
    }
    // The memory was changed without going through any setter, so the component has to be told.
    _component->onFieldsAnimated();
}

} // namespace tidelark
