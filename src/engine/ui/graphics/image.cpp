/*
 * Builds the triangles of a sprite or a bare texture and works out what length a sprite asks of
 * the layout. A sprite without borders becomes one quad, with its rectangle or its texture
 * coordinates trimmed to keep its shape; one with borders becomes up to nine. A sprite's quads
 * pass through `ImageFill`, which cuts away the unfilled part. Setters store a value and mark the
 * mesh dirty, so the building waits until the mesh is next asked for.
 */
#include "engine/ui/graphics/image.h"

#include "engine/describe/describe.h"
#include "engine/ui/graphics/image_fill.h"

namespace tidelark {

DESCRIBE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

DESCRIBE(Image, Graphic) {
    FIELD_AS(_sprite, "sprite");
    FIELD_AS(_keepAspect, "keepAspect");
    FIELD_AS(_cover, "cover");
    FIELD_AS(_pixelsPerUnitMultiplier, "pixelsPerUnitMultiplier");
    FIELD_AS(_fillAmount, "fillAmount");
    FIELD_AS(_fillFrom, "fillFrom");
    FIELD_AS(_fillAngle, "fillAngle");
    METHODS(setSprite, setFillAmount, useNaturalSize);
}

DESCRIBE(RawImage, Graphic) {
    FIELD_AS(_texture, "texture");
    FIELD_AS(_uvRect, "uvRect");
    METHOD(setTexture);
}

namespace {

/// The largest rectangle of that shape in the middle of `outer`.
Rect fitInside(const Rect& outer, Vector2 shape) {
    // The tighter axis decides: a 200 by 100 `outer` with a 50 by 50 shape scales by min(4, 2) =
    // 2, giving 100 by 100.
    const Vector2 size = shape * std::min(outer.width / shape.x, outer.height / shape.y);
    return Rect::fromMinSize(outer.center() - size / 2.0f, size);
}

} // namespace

void Image::setSprite(Ref<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    markMeshDirty();
    markLayoutDirty();
}

void Image::useNaturalSize() {
    if (_sprite) rectTransform()->setSize(_sprite->size());
}

void Image::setFillAmount(float amount) {
    // Not a number fails the comparison and becomes 0, as a negative amount does.
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(_fillAmount, amount) != amount) markMeshDirty();
}

void Image::setFillFrom(FillFrom from) {
    _fillFrom = from;
    markMeshDirty();
}

void Image::setPixelsPerUnitMultiplier(float multiplier) {
    _pixelsPerUnitMultiplier = multiplier;
    markMeshDirty();
}

LayoutSize Image::measure(Axis axis) {
    // A sliced sprite has no shape to keep, so it asks for nothing, as does an empty one, whose
    // size would be a divisor below.
    if (!_sprite || isSliced() || _sprite->rect.isEmpty()) return {};
    // With one length given, the other follows the sprite's shape.
    const auto given = rectTransform()->ownSize(across(axis));
    // With a width of 200, a 100 by 50 sprite has scale 2 and asks for a height of 100.
    const float scale = given ? *given / along(_sprite->size(), across(axis)) : 1;
    return {.preferred = along(_sprite->size(), axis) * scale, .fixed = true};
}

Rect Image::shownRect() const {
    return _keepAspect && _sprite && !_sprite->rect.isEmpty() ? fitInside(rect(), _sprite->size()) : rect();
}

void Image::buildMesh(UiMesh& mesh) {
    const Rect area = shownRect();
    if (area.isEmpty() || !(_fillAmount > 0)) return;
    if (_sprite) mesh.useTexture(_sprite->texture);
    if (isSliced()) return addSlices(mesh, area);

    Rect uv = _sprite ? _sprite->uvRect() : Rect{0, 0, 1, 1};
    // A 200 by 100 area and a 100 by 100 sprite with full coordinates give the shape 2 by 1, so
    // the middle half of the sprite's height is shown.
    if (_cover && _sprite) uv = fitInside(uv, area.size() / _sprite->size() * uv.size());
    ImageFill{area, _fillAmount, _fillFrom, _fillAngle}.add(mesh, makeQuad(area, uv, meshColor()));
}

void Image::addSlices(UiMesh& mesh, const Rect& area) const {
    const SpriteBorder& border = _sprite->border;
    const Vector2 low{border.left, border.bottom}, high{border.right, border.top};
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    const Vector2 fitting = area.size() / glm::max(low + high, 0.001f);
    const float natural = 1 / (_sprite->pixelsPerUnit * std::max(_pixelsPerUnitMultiplier, 0.01f));
    // Borders of 30 and 30 in a width of 40 give at most 40 / 60, so they just meet.
    const float scale = std::min({natural, fitting.x, fitting.y});

    const Rect uv = _sprite->uvRect();
    const Vector2 texel = uv.size() / _sprite->rect.size();
    const std::array lines{area.min(), area.min() + low * scale, area.max() - high * scale, area.max()};
    const std::array uvLines{uv.min(), uv.min() + low * texel, uv.max() - high * texel, uv.max()};
    const auto cell = [](const std::array<Vector2, 4>& at, int x, int y) {
        return Rect::fromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
    };

    // Measured on the whole area, so that one cut runs through all the slices.
    const ImageFill fill{area, _fillAmount, _fillFrom, _fillAngle};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (const Rect slice = cell(lines, x, y); !slice.isEmpty())
                fill.add(mesh, makeQuad(slice, cell(uvLines, x, y), meshColor()));
}

void RawImage::setTexture(Ref<Texture> texture) {
    _texture = std::move(texture);
    markMeshDirty();
}

void RawImage::setUvRect(const Rect& uvRect) {
    if (std::exchange(_uvRect, uvRect) != uvRect) markMeshDirty();
}

void RawImage::buildMesh(UiMesh& mesh) {
    mesh.useTexture(_texture);
    mesh.addQuad(rect(), _uvRect, meshColor());
}

} // namespace tidelark
