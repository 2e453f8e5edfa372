// The standard mesh effects.
#pragma once

#include "engine/ui/graphic.h"

namespace tidelark {

/// A darkened copy of the graphic behind it.
class Shadow : public MeshEffect {
public:
    Color color() const { return _color; }
    void setColor(Color color);
    Vector2 offset() const { return _offset; }
    void setOffset(Vector2 offset);

    void modifyMesh(UiMesh& mesh) override;

private:
    DESCRIBED;

    Color _color{0, 0, 0, 0.4f};
    Vector2 _offset{0, -6};
};

/// Multiplies the graphic by a colour that runs from its top to its bottom, or from its left to its right.
class ColorRamp : public MeshEffect {
public:
    void modifyMesh(UiMesh& mesh) override;

private:
    DESCRIBED;

    Color _from = Color::white;
    Color _to = Color::white;
    Axis _direction = Axis::Vertical;
};

} // namespace tidelark
