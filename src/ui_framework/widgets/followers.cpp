/*
 * Recomputes layout each frame from the present state of nodes, in separate components that share
 * no state. The two line components skip the frame while an end is missing. ScaleToFitParent also
 * keeps its results for those who read them through IScaled.
 */
#include "ui_framework/widgets/followers.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

DESCRIBE(LineBetweenSprites, Component) {
    FIELDS(rect1, rect2);
}

DESCRIBE(LineBetweenTransforms, Component) {
    FIELDS(trans1, trans2, lineRect);
}

DESCRIBE(ScaleToFitParent, Component) {
    FIELDS(padding, minScale, maxScale, minWidth);
}

DESCRIBE(ZeroRotation, Component) {}

DESCRIBE(CardBackDisplay, Component) {
    FIELDS(cardFront, cardBack);
}

void LineBetweenSprites::onUpdate() {
    if (!rect1 || !rect2) return;
    const Vector2 from = rect1->anchoredPosition();
    const Vector2 span = rect2->anchoredPosition() - from;
    const auto line = getComponent<RectTransform>();
    line->setAnchoredPosition(from + span / 2.0f);
    // The height runs along the line, since the rotation below turns the up axis onto the span.
    // From (0, 0) to (30, 40) the middle is (15, 20) and the height 50.
    line->setHeight(glm::length(span));
    node()->setLocalRotation(fromToRotation(worldUp, Vector3(span, 0)));
}

void LineBetweenTransforms::onUpdate() {
    constexpr float lineWidth = 60;
    const auto camera = Camera::main();
    if (!trans1 || !trans2 || !camera) return;
    const Vector3 from = trans1->position();
    const Vector3 to = trans2->position();
    node()->setPosition((from + to) / 2.0f);
    node()->setRotation(lookRotation(to - from));
    lineRect->setSizeDelta({lineWidth, glm::distance(camera->worldToScreen(from), camera->worldToScreen(to))});
}

void ScaleToFitParent::onUpdate() {
    const auto own = getComponent<RectTransform>();
    if (own->width() < minWidth) own->setWidth(minWidth);
    const float fitting = own->parent()->width() / (own->width() + padding);
    // With a width of 1500, a padding of 100 and a parent 1200 wide, fitting is 0.75, and a height
    // of 400 then gives a sizeDiff of 100. The outer max lets minScale win over both other values.
    const float factor = std::max(minScale, std::min(fitting, maxScale));
    scale = {factor, factor, 1};
    sizeDiff = own->height() * (1 - factor);
    node()->setLocalScale(scale);
}

void ZeroRotation::onUpdate() {
    node()->setEulerAngles({0, 0, 0});
}

void CardBackDisplay::onUpdate() {
    // At exactly 90 degrees the front still shows.
    const bool showsBack = node()->localEulerAngles().y > 90;
    cardFront->setActive(!showsBack);
    cardBack->setActive(showsBack);
}

} // namespace tidelark
