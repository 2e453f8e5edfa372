// Text in a rectangle. What does not fit shrinks, and is then cut with an ellipsis. See docs/text.md.
#pragma once

#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"

namespace tidelark {

class Label : public Graphic {
public:
    Label() { touchable = false; }

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    void setNumber(int number) { setText(std::to_string(number)); }
    /// As it is read: without tags and pictures.
    std::string plainText() { return shaped().text.plainText(); }

    float fontSize() const { return _fontSize; }
    void setFontSize(float size);
    void setWeight(FontWeight weight);
    TextAlign align() const { return _align; }
    void setAlign(TextAlign align);
    void setVerticalAlign(VerticalAlign align);
    void setWrap(bool wrap);
    /// `Spill` also keeps the text from shrinking.
    void setOverflow(TextOverflow overflow);
    /// In ems.
    float letterSpacing() const { return _letterSpacing; }
    void setLetterSpacing(float spacing);
    /// Switch it off for what a player wrote.
    void setRichText(bool richText);
    /// What a player wrote: shown as it stands, tags and all.
    void setPlainText(std::string_view text) {
        setRichText(false);
        setText(text);
    }
    /// Empty lets the first letter decide.
    void setDirection(std::optional<TextDirection> direction);

    const TextEffects& effects() const { return _effects; }
    TextEffects& editEffects();

    /// Lines and characters in the node's space, worked out now if anything has changed.
    const TextLayout& layout();
    int characterCount() { return int(shaped().characters.size()); }
    /// With no limit on the length of a line.
    Vector2 preferredSize() { return measureText(shaped(), format()); }

    /// A pose lasts until the text changes. An index past the end throws.
    CharacterPose pose(int character);
    CharacterPose& editPose(int character);
    void resetPoses();

    LayoutSize measure(Axis axis) override;
    void onFieldsAnimated() override;

protected:
    void buildMesh(UiMesh& mesh) override;

private:
    DESCRIBED;

    const ShapedText& shaped();
    TextFormat format() const;
    void reshape();
    void reformat();

    std::string _text;
    float _fontSize = 40;
    float _shrinkTo = 0.6f;
    FontWeight _weight = FontWeight::SemiBold;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wrap = false;
    TextOverflow _overflow = TextOverflow::Ellipsis;
    float _lineSpacing = 1;
    float _letterSpacing = 0;
    bool _upperCase = false;
    bool _richText = true;
    std::optional<TextDirection> _direction;
    TextEffects _effects;

    std::optional<ShapedText> _shaped;
    std::optional<TextLayout> _layout;
    Rect _layoutRect;
    std::vector<CharacterPose> _poses;
};

} // namespace tidelark
