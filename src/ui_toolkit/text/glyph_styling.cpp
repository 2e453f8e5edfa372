/*
 * Brings a label's drawing into line with the components' fields once a frame. Effects and
 * character poses are compared first and opened for editing only on a difference; a change of the
 * two speeds is noticed against a remembered pair.
 */
#include "ui_toolkit/text/glyph_styling.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(AnimateGlyphValues, Component) {
    FIELDS(text, faceColor, outlineColor, underlayColor, faceDilate, outlineThickness, underlayOffsetX, underlayOffsetY,
           underlayDilate);
}

DESCRIBE(AnimateGlyphOffset, Component) {
    FIELDS(text, faceSpeedX, faceSpeedY);
    METHOD(setFaceOffset);
}

DESCRIBE(CircularGlyph, Component) {
    FIELDS(radius, arcAngle);
}

void AnimateGlyphValues::onUpdate() {
    if (!text) return;
    text->tint = faceColor;
    const auto valuesOf = [](auto& effects) {
        return std::tie(effects.dilate, effects.outline, effects.outlineColor, effects.shadow, effects.shadowColor,
                        effects.shadowDilate);
    };
    const std::tuple wanted(faceDilate, outlineThickness, outlineColor, Vector2(underlayOffsetX, underlayOffsetY),
                            underlayColor, underlayDilate);
    // std::tie holds references, so the same lambda serves to compare the effects and to assign
    // all six at once.
    if (valuesOf(text->effects()) != wanted) valuesOf(text->editEffects()) = wanted;
}

void AnimateGlyphOffset::onUpdate() {
    if (!text || _previousFaceOffset == Vector2(faceSpeedX, faceSpeedY)) return;
    setFaceOffset();
    text->markMeshDirty();
}

void CircularGlyph::onCreate() {
    _label = getComponent<Label>();
    _label->setAlign(TextAlign::Center);
}

void CircularGlyph::onUpdate() {
    const auto characters = _label->layout().characters;
    // The extra one keeps an empty label from dividing by zero. Three letters get 360 / 4 = 90
    // degrees each and, with arcAngle at 360, stand at 45, 135 and 225; a blank moves the angle on
    // by 180.
    const float characterAngle = 360 / float(characters.size() + 1);
    float runningAngle = 180 - arcAngle / 2;
    for (int index = 0; index < int(characters.size()); ++index) {
        const float halfStep = characters[index].visible ? characterAngle / 2 : characterAngle;
        const float angle = glm::radians(runningAngle + halfStep);
        const Vector3 offset(radius * Vector2(std::cos(angle), std::sin(angle)) - characters[index].center(), 0);
        if (_label->pose(index).offset != offset) _label->editPose(index).offset = offset;
        runningAngle += 2 * halfStep;
    }
}

} // namespace tidelark
