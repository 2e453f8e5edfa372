// What a track writes to: part of a node's transform, its active flag, or a field of one of its components.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/object.h"

#include <optional>

namespace tidelark {

class Component;
class Node;
struct ClipTrack;

class AnimatedProperty {
public:
    /// None when the node or component is not there: one clip may serve several models. A field that does not exist
    /// or holds no numbers throws InvalidArgument.
    static std::optional<AnimatedProperty> bind(const Handle<Node>& root, const ClipTrack& track);

    bool isRotation() const { return _kind == Kind::Rotation; }
    Vector4 read() const;
    /// Does nothing when the value is already there, or the target is gone.
    void write(Vector4 value) const;

    bool operator==(const AnimatedProperty&) const = default;

private:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Floats, Bytes, Integer, Bool };

    bool bindComponent(std::string_view property);
    void writeField(Vector4 value) const;
    /// `value` as it would be read back.
    Vector4 storedForm(Vector4 value) const;

    Kind _kind = Kind::Position;
    Handle<Node> _node;
    Handle<Component> _component;
    /// Inside `_component`: `_count` numbers in a row.
    void* _field = nullptr;
    int _count = 1;
};

} // namespace tidelark
