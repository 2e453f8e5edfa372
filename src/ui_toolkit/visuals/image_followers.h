// Small components that copy, derive or switch one property of an image.
#pragma once

#include "engine/ui/graphics/image.h"

namespace tidelark {

/// Gives other images the sprite of one: that of its own node, unless another is named.
class ImageBinder : public Component {
public:
    Handle<Image> sourceImage;
    std::vector<Handle<Image>> targetImages;

    void onCreate() override;
    void onUpdate() override;

private:
    std::optional<Ref<Sprite>> lastImage;
};

/// Keeps a rectangle's right edge at the end of a filling bar.
class ImageFillToAnchor : public Component {
public:
    Handle<Image> filledImage;
    Handle<RectTransform> rectTransform;

    void onCreate() override { onUpdate(); }
    void onUpdate() override;

private:
    float lastFill = -1;
};

/// Switches its node's image between the sprite it was made with and a second one.
class ImageSwapper : public Component {
public:
    Ref<Sprite> sprite2;
    bool swap = false;

    void SwapImage(bool swapIt) { targetImage->setSprite(swapIt ? sprite2 : sprite1); }

    void onCreate() override;
    void onUpdate() override;

private:
    Handle<Image> targetImage;
    Ref<Sprite> sprite1;
    bool checkSwap = false;
};

class SimpleImageColorSetter : public Component {
public:
    struct ColorItem {
        Color color = Color::white;
    };

    Handle<Graphic> image;
    int activeColor = 1;
    ColorItem color1, color2, color3, color4, color5;

    void changeToColor(int colorNumber);

    void onEnable() override { changeToColor(activeColor); }
};

/// Fills a left or a right bar as a node tilts; a bar is full at 60 degrees.
class SwingCurlIndicator : public Component {
public:
    Handle<Image> leftImage;
    Handle<Image> rightImage;
    Handle<Node> rotationTransform;

    void onCreate() override { clear(); }
    void onUpdate() override;

private:
    void clear() const;

    float lastAngle = 0;
};

/// An untextured image with two opposite corners pushed out.
class UIParallelogram : public Image {
public:
    enum class SkewDirection { Horizontal, Vertical };

    SkewDirection skewDirection = SkewDirection::Horizontal;
    float skewAngle = 0;

protected:
    void buildMesh(UiMesh& mesh) override;
};

} // namespace tidelark
