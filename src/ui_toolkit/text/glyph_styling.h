// Components that change how a label is drawn rather than what it says.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class Label;

/// Hands its fields to the label, so that an animation clip can drive the face, the outline and the shadow.
class AnimateGlyphValues : public Component {
public:
    Handle<Label> text;
    Color faceColor = Color::white;
    Color outlineColor = Color::white;
    Color underlayColor = Color::white;
    float faceDilate = 0;
    float outlineThickness = 0;
    float underlayOffsetX = 0;
    float underlayOffsetY = 0;
    float underlayDilate = 0;

    void onEnable() override { onUpdate(); }
    void onUpdate() override;
};

/// Redraws the label whenever a clip changes the two speeds.
class AnimateGlyphOffset : public Component {
public:
    Handle<Label> text;
    float faceSpeedX = 0;
    float faceSpeedY = 0;

    void setFaceOffset() { _previousFaceOffset = {faceSpeedX, faceSpeedY}; }

    void onEnable() override { onUpdate(); }
    void onUpdate() override;

private:
    Vector2 _previousFaceOffset;
};

/// Stands the characters of its node's label on a circle. A blank takes twice the angle of a letter.
class CircularGlyph : public Component {
public:
    float radius = 100;
    /// The text begins half of this before the circle's leftmost point.
    float arcAngle = 360;

    void onCreate() override;
    void onUpdate() override;

private:
    Handle<Label> _label;
};

} // namespace tidelark
