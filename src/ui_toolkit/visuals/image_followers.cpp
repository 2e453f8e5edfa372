/*
 * Keeps images in step with a source that is checked at every update: another image's sprite, a
 * fill amount, a flag or a node's tilt. These followers remember the last value they saw and do
 * nothing until it changes. The colour setter acts when called or enabled instead, and the
 * parallelogram is an image that builds its own mesh.
 */
#include "ui_toolkit/visuals/image_followers.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE(ImageBinder, Component) {
    FIELDS(targetImages, sourceImage);
}
DESCRIBE(ImageFillToAnchor, Component) {
    FIELDS(filledImage, rectTransform);
}

DESCRIBE(ImageSwapper, Component) {
    FIELDS(sprite2, swap);
    METHOD(SwapImage);
}

DESCRIBE(SimpleImageColorSetter::ColorItem) {
    FIELD(color);
}

DESCRIBE(SimpleImageColorSetter, Component) {
    FIELDS(image, activeColor, color1, color2, color3, color4, color5);
    METHOD(changeToColor);
}

DESCRIBE(SwingCurlIndicator, Component) {
    FIELDS(leftImage, rightImage, rotationTransform);
}
DESCRIBE_ENUM(UIParallelogram::SkewDirection, Horizontal, Vertical);
DESCRIBE(UIParallelogram, Image) {
    FIELDS(skewDirection, skewAngle);
}

namespace {

constexpr float smallestChange = 1e-6f;

} // namespace

void ImageBinder::onCreate() {
    if (!sourceImage) sourceImage = getComponent<Image>();
    onUpdate();
}

void ImageBinder::onUpdate() {
    // The optional tells "nothing copied yet" from "a null sprite was copied", so even a null
    // sprite reaches the targets the first time.
    if (!sourceImage || (lastImage && *lastImage == sourceImage->sprite())) return;
    lastImage = sourceImage->sprite();
    for (const auto& target : targetImages)
        if (target) target->setSprite(*lastImage);
}

void ImageFillToAnchor::onUpdate() {
    // lastFill starts at -1, outside the range of a fill, so the first call gets through. A fill
    // of 0.4 then puts the right anchor at 0.4 and leaves the other three as they are.
    if (std::abs(filledImage->fillAmount() - lastFill) <= smallestChange) return;
    lastFill = filledImage->fillAmount();
    rectTransform->setAnchors(rectTransform->anchorMin(), {lastFill, rectTransform->anchorMax().y});
}

void ImageSwapper::onCreate() {
    targetImage = getComponent<Image>();
    sprite1 = targetImage->sprite();
}

void ImageSwapper::onUpdate() {
    if (std::exchange(checkSwap, swap) != swap) SwapImage(swap);
}

void SimpleImageColorSetter::changeToColor(int colorNumber) {
    // Stored before the checks, so a choice made while the image was unset is tried again at the
    // next enable.
    activeColor = colorNumber;
    const std::array items{color1, color2, color3, color4, color5};
    if (!image) logError("There is no target Image referenced on SimpleImageColorSetter on {}!", node()->name);
    else if (colorNumber < 1 || colorNumber > int(items.size()))
        logError("You must set a color value between 1 - 5 on SimpleImageColorSetter on {}!", node()->name);
    else image->setColor(items[colorNumber - 1].color);
}

void SwingCurlIndicator::clear() const {
    leftImage->setFillAmount(0);
    rightImage->setFillAmount(0);
}

void SwingCurlIndicator::onUpdate() {
    // This is a quaternion's z, which for a turn about z alone is the sine of half the angle.
    // Doubled, 60 degrees gives 2 * 0.5 = 1, a full bar, and 30 degrees about 0.52.
    const float sineOfHalfTheTilt = rotationTransform->rotation().z;
    if (std::abs(sineOfHalfTheTilt - lastAngle) <= smallestChange) return;
    lastAngle = sineOfHalfTheTilt;
    if (std::abs(lastAngle) < smallestChange) clear();
    else (lastAngle < 0 ? leftImage : rightImage)->setFillAmount(2 * std::abs(lastAngle));
}

void UIParallelogram::buildMesh(UiMesh& mesh) {
    const Rect& rect = rectTransform()->rect();
    const int axis = skewDirection == SkewDirection::Horizontal ? 0 : 1;
    // The shift runs along the skew axis and scales with the side across it. An angle of 30
    // becomes 45 degrees, whose tangent is 1, so a height of 100 shifts by 100. The tangent grows
    // without bound as skewAngle nears 60.
    const float shift = std::tan(glm::radians(skewAngle * 1.5f)) * rect.size()[1 - axis];
    UiQuad quad = makeQuad(rect, {}, meshColor());
    auto& [bottomLeft, topLeft, topRight, bottomRight] = quad;
    // The sign picks which diagonal pair moves. In the other branch shift is negative or zero, so
    // the same += and -= still push the corners outwards.
    if (shift > 0) {
        topRight.position[axis] += shift;
        bottomLeft.position[axis] -= shift;
    } else {
        (axis == 0 ? topLeft : bottomRight).position[axis] += shift;
        (axis == 0 ? bottomRight : topLeft).position[axis] -= shift;
    }
    mesh.useTexture({});
    mesh.addQuad(quad);
}

} // namespace tidelark
