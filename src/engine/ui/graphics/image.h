// A sprite, or plain colour when it has none. A sprite that has borders is sliced: they keep their size.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tidelark {

/// Where a partly filled image begins. The round ones begin at `fillAngle`.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    const Ref<Sprite>& sprite() const { return _sprite; }
    void setSprite(Ref<Sprite> sprite);
    /// Gives the rectangle the sprite's own size.
    void useNaturalSize();

    /// The share that is shown, from 0 to 1. The rest is cut off.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount);
    void setFillFrom(FillFrom from);
    /// Above 1 it makes the borders thinner.
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void setPixelsPerUnitMultiplier(float multiplier);

    LayoutSize measure(Axis axis) override;

protected:
    void buildMesh(UiMesh& mesh) override;

private:
    DESCRIBED;

    bool isSliced() const { return _sprite && _sprite->border.any(); }
    Rect shownRect() const;
    void addSlices(UiMesh& mesh, const Rect& area) const;

    Ref<Sprite> _sprite;
    /// Fit inside the rectangle, or cover it and be cut, without being distorted.
    bool _keepAspect = false;
    bool _cover = false;
    float _pixelsPerUnitMultiplier = 1;
    float _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::Left;
    /// Degrees clockwise from the top.
    float _fillAngle = 0;
};

/// A part of a texture, such as a downloaded picture or a render target.
class RawImage : public Graphic {
public:
    const Ref<Texture>& texture() const { return _texture; }
    void setTexture(Ref<Texture> texture);
    const Rect& uvRect() const { return _uvRect; }
    void setUvRect(const Rect& uvRect);

protected:
    void buildMesh(UiMesh& mesh) override;

private:
    DESCRIBED;

    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace tidelark
