/*
 * Keeps a label's text and settings and turns them into a mesh by way of two caches, the shaping
 * in _shaped and the layout in _layout. Setters that change the glyphs call reshape, which drops
 * both caches; setters that only move the glyphs call reformat, which keeps the shaping. Both mark
 * the mesh dirty, and the dropped work is done again when a caller such as buildMesh asks for it
 * through shaped or layout.
 */
#include "engine/text/label.h"

#include "engine/describe/describe.h"
#include "engine/strings/strings.h"

namespace tidelark {

DESCRIBE_ENUM(FontWeight, Regular, SemiBold, ExtraBold);
DESCRIBE_ENUM(TextAlign, Left, Center, Right);
DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom);
DESCRIBE_ENUM(TextOverflow, Ellipsis, Spill);
DESCRIBE_ENUM(TextDirection, LeftToRight, RightToLeft);

DESCRIBE(Label, Graphic) {
    FIELD_AS(_text, "text");
    FIELD_AS(_fontSize, "fontSize");
    FIELD_AS(_shrinkTo, "shrinkTo");
    FIELD_AS(_weight, "weight");
    FIELD_AS(_align, "align");
    FIELD_AS(_verticalAlign, "verticalAlign");
    FIELD_AS(_wrap, "wrap");
    FIELD_AS(_overflow, "overflow");
    FIELD_AS(_lineSpacing, "lineSpacing");
    FIELD_AS(_letterSpacing, "letterSpacing");
    FIELD_AS(_upperCase, "upperCase");
    FIELD_AS(_richText, "richText");
    FIELD_AS(_direction, "direction");
    FIELD_AS(_effects.dilate, "dilate");
    FIELD_AS(_effects.outline, "outline");
    FIELD_AS(_effects.outlineColor, "outlineColor");
    FIELD_AS(_effects.shadow, "shadow");
    FIELD_AS(_effects.shadowColor, "shadowColor");
    FIELD_AS(_effects.shadowDilate, "shadowDilate");
    FIELD_AS(_effects.shadowSoftness, "shadowSoftness");
    METHODS(setText, setPlainText, setNumber, setFontSize, setWeight, setAlign);
    METHOD_AS("clear", [](Label& label) { label.setText({}); });
    METHOD_AS("setOutlineColor", [](Label& label, Color color) { label.editEffects().outlineColor = color; });
}

namespace {

// Stores the value in either case and tells whether it differs from the old one, so setting what
// is already set drops no cache.
template <class T>
bool change(T& field, T value) {
    return std::exchange(field, value) != value;
}

} // namespace

void Label::setText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _poses.clear();
    reshape();
}

void Label::setFontSize(float size) {
    // Shaping depends on the size because RichText::parse turns an absolute size tag into a ratio:
    // a tag of 20 is 0.5 in a label of 40, but 0.25 in one of 80.
    if (change(_fontSize, size)) reshape();
}

void Label::setWeight(FontWeight weight) {
    if (change(_weight, weight)) reshape();
}

void Label::setAlign(TextAlign align) {
    if (change(_align, align)) reformat();
}

void Label::setVerticalAlign(VerticalAlign align) {
    if (change(_verticalAlign, align)) reformat();
}

void Label::setWrap(bool wrap) {
    if (change(_wrap, wrap)) reformat();
}

void Label::setOverflow(TextOverflow overflow) {
    if (change(_overflow, overflow)) reformat();
}

void Label::setLetterSpacing(float spacing) {
    if (change(_letterSpacing, spacing)) reformat();
}

void Label::setRichText(bool richText) {
    if (change(_richText, richText)) reshape();
}

void Label::setDirection(std::optional<TextDirection> direction) {
    if (change(_direction, direction)) reshape();
}

TextEffects& Label::editEffects() {
    // Marked before the caller writes, so a reference kept for a later change does not mark the
    // mesh again.
    markMeshDirty();
    return _effects;
}

const TextLayout& Label::layout() {
    // The comparison stands first so that _layoutRect is updated even when there is no layout; the
    // other way round, an empty layout would be filled from the old rectangle.
    if (change(_layoutRect, rect()) || !_layout) _layout = layOutText(shaped(), format(), _layoutRect);
    return *_layout;
}

CharacterPose Label::pose(int character) {
    _poses.resize(characterCount());
    return _poses.at(character);
}

CharacterPose& Label::editPose(int character) {
    _poses.resize(characterCount());
    markMeshDirty();
    return _poses.at(character);
}

void Label::resetPoses() {
    _poses.clear();
    markMeshDirty();
}

LayoutSize Label::measure(Axis axis) {
    if (axis == Axis::Horizontal) return {.preferred = preferredSize().x};
    // The height follows from the lines that fit the present width, so the width has to be settled
    // first.
    return {.preferred = measureText(shaped(), format(), rect().width).y};
}

void Label::onFieldsAnimated() {
    reshape();
}

void Label::buildMesh(UiMesh& mesh) {
    // The character count can change without setText clearing the poses, for example when rich
    // text is switched off.
    if (!_poses.empty()) _poses.resize(characterCount());
    buildTextMesh(mesh, shaped().text, layout(), meshColor(), _effects, _poses);
}

const ShapedText& Label::shaped() {
    if (!_shaped) {
        const std::string text = _upperCase ? toUpper(_text) : _text;
        _shaped = ShapedText::shape(_richText ? RichText::parse(text, _fontSize) : RichText::literal(text), _weight,
                                    _direction);
    }
    return *_shaped;
}

TextFormat Label::format() const {
    // A size below 1 counts as 1. At size 40 and a _shrinkTo of 0.6 the text may shrink to 24,
    // while Spill holds it at 40.
    const float size = std::max(_fontSize, 1.0f);
    return {.size = size,
            .minSize = _overflow == TextOverflow::Spill ? size : size * _shrinkTo,
            .wrap = _wrap,
            .overflow = _overflow,
            .align = _align,
            .verticalAlign = _verticalAlign,
            .lineSpacing = _lineSpacing,
            .letterSpacing = _letterSpacing};
}

void Label::reshape() {
    _shaped.reset();
    reformat();
}

void Label::reformat() {
    _layout.reset();
    markMeshDirty();
    if (isActiveAndEnabled()) markLayoutDirty();
}

} // namespace tidelark
