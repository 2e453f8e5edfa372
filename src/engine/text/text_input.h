// A field for one line of text. A touch gives it the focus; Enter, Back or a touch elsewhere ends the edit.
#pragma once

#include "engine/text/line_editor.h"
#include "engine/ui/controls/control.h"

namespace tidelark {

class Image;
class Label;

class TextInput : public Control {
public:
    /// The one that takes what is typed, if any.
    static Handle<TextInput> focused();
    /// Whether the back key of this frame belongs to an input, be it asked before or after that input's update.
    static bool takesBack();

    /// Shows the text. A long one slides sideways, so the label's parent should clip.
    Handle<Label> label;
    /// Shown while there is no text.
    Handle<Node> placeholder;
    /// In characters; zero for no limit. Like `digitsOnly`, it limits typing and not `setText`.
    int maxLength = 0;
    bool digitsOnly = false;

    Event<std::string> onValueChanged, onEndEdit;
    /// On Enter, after `onEndEdit`.
    Event<std::string> onSubmit;
    Event<bool> onFocusChanged;

    const std::string& text() const { return _text; }
    /// Raises `onValueChanged` when the text differs. A handler of that event may call it.
    void setText(std::string_view text);
    void setTextSilently(std::string_view text);

    bool hasFocus() const { return focused() == this; }
    void focus();
    /// Also happens when it stops being interactable.
    void endEdit();

    void onEnable() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;

private:
    DESCRIBED;

    void dropFocus();
    void press(Key key);
    void type(std::string text);
    void takeEditedText();
    void showText();
    void showCaret();
    void scrollTo(float scroll);
    /// In the label's space.
    float caretX(std::size_t position) const;

    std::string _text;

    LineEditor _editor;
    Handle<Image> _caret;
    float _lastActivity = 0;
    float _scroll = 0;
};

} // namespace tidelark
