/*
 * Lets the player edit one line of text, shown by a label, with at most one input per thread
 * holding the focus. Key strokes go from onUpdate through press or type to _editor; its text then
 * comes back through setText, which updates the label and reports the change. onLateUpdate places
 * the caret afterwards, from the finished layout. Callbacks can end the edit or destroy the input,
 * so the state is checked again after they may have run.
 */
#include "engine/text/text_input.h"

#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "platform/phone/clipboard.h"

namespace tidelark {

DESCRIBE(TextInput, Control) {
    FIELD(label);
    FIELD_AS(_text, "text");
    FIELDS(placeholder, maxLength, digitsOnly, onValueChanged, onEndEdit, onSubmit, onFocusChanged);
    METHODS(setText, setTextSilently, focus, endEdit);
    METHOD_AS("clear", [](TextInput& input) { input.setText({}); });
}

namespace {

constexpr float caretWidth = 4;
constexpr float selectionAlpha = 0.3f;

thread_local Handle<TextInput> focusedInput;
// Set when the back key ends an edit and kept until forgetBack runs, so takesBack still answers
// true although the focus is already gone.
thread_local bool backEndedAnEdit = false;

void forgetBack() {
    backEndedAnEdit = false;
}

const FrameSystem backSystem(FramePhase::Input, forgetBack, forgetBack);

Handle<Image> makeCaret(const Label& label) {
    // As a child of the label the caret moves with the text when it scrolls.
    const Handle<Node> node = Node::create("Caret", label.node());
    node->layer = label.node()->layer;
    const Handle<Image> caret = node->addComponent<Image>();
    caret->touchable = false;
    caret->setColor(label.color());
    caret->rectTransform()->setAnchor(Anchor::Left);
    return caret;
}

} // namespace

Handle<TextInput> TextInput::focused() {
    return focusedInput;
}

bool TextInput::takesBack() {
    return focusedInput || backEndedAnEdit;
}

void TextInput::setText(std::string_view text) {
    if (_text == text) return;
    setTextSilently(text);
    onValueChanged(_text);
}

void TextInput::setTextSilently(std::string_view text) {
    _text = text;
    // Text that came from the editor is not written back, because setText there would collapse the
    // selection.
    if (_editor.text() != _text) _editor.setText(_text);
    showText();
}

void TextInput::focus() {
    // The other input finishes first, callbacks included, before this one takes the focus.
    if (focusedInput && !hasFocus()) focusedInput->endEdit();
    if (hasFocus() || !isActiveAndEnabled() || !isInteractable()) return;
    _caret = makeCaret(*label);
    focusedInput = this;
    _editor.moveCaret(_editor.length());
    _lastActivity = Time::unscaledTime();
    onFocusChanged(true);
}

void TextInput::endEdit() {
    if (!hasFocus()) return;
    // The focus goes first, so a handler of onEndEdit finds the edit closed. onDisable calls
    // dropFocus alone and so does not report an end.
    dropFocus();
    onEndEdit(_text);
}

void TextInput::dropFocus() {
    if (!hasFocus()) return;
    focusedInput = {};
    if (_caret) _caret->node()->destroy();
    if (label) scrollTo(0);
    onFocusChanged(false);
}

void TextInput::onEnable() {
    Control::onEnable();
    // Brings the editor and the label in line with _text, which may have been set as a field.
    setTextSilently(_text);
}

void TextInput::onDisable() {
    Control::onDisable();
    dropFocus();
}

void TextInput::onUpdate() {
    if (hasFocus() && !isInteractable()) endEdit();
    if (!hasFocus()) return;
    for (const KeyStroke& stroke : Input::keyStrokes()) {
        // An earlier stroke's callback may have destroyed the input or ended the edit; the
        // remaining strokes are then not its own.
        if (!alive() || !hasFocus()) return;
        _lastActivity = Time::unscaledTime();
        if (const auto* typed = std::get_if<TypedInput>(&stroke)) type(typed->text);
        else press(std::get<KeyInput>(stroke).key);
    }
    if (alive() && Input::firstTouchBegan() && !rectTransform()->containsScreenPoint(Input::pointerPosition()))
        endEdit();
}

void TextInput::onLateUpdate() {
    if (hasFocus()) showCaret();
}

void TextInput::onPointerClick(const PointerEvent& event) {
    focus();
    const std::optional<Vector2> point = label->rectTransform()->screenToLocal(event.position);
    if (!hasFocus() || !point) return;
    const auto distance = [&](std::size_t position) { return std::abs(caretX(position) - point->x); };
    // Tries each position from 0 to the length, four for "abc", and takes the one whose caret is
    // nearest to the touch.
    _editor.moveCaret(std::ranges::min(std::views::iota(std::size_t(0), _editor.length() + 1), {}, distance));
}

void TextInput::press(Key key) {
    switch (key) {
    case Key::Enter: endEdit(); return onSubmit(_text);
    case Key::Back: backEndedAnEdit = true; return endEdit();
    case Key::Tab: return endEdit();
    case Key::Paste: return type(phone<Clipboard>().text());
    case Key::Copy:
    case Key::Cut:
        if (_editor.selectedText().empty()) return;
        phone<Clipboard>().setText(_editor.selectedText());
        // Inserting nothing still erases the selection.
        if (key == Key::Cut) type({});
        return;
    default: _editor.press(key); return takeEditedText();
    }
}

void TextInput::type(std::string text) {
    // Pasted text passes through here as well: "1a2" becomes "12".
    if (digitsOnly) std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    _editor.insert(text, maxLength);
    takeEditedText();
}

void TextInput::takeEditedText() {
    setText(_editor.text());
}

void TextInput::showText() {
    if (placeholder) placeholder->setActive(_text.empty());
    if (!label) return;
    // With tags shown as text, a position in the editor can serve as an index into the label's
    // characters. Without wrapping or shrinking, long text runs past the box and is scrolled
    // instead.
    label->setRichText(false);
    label->setWrap(false);
    label->setOverflow(TextOverflow::Spill);
    label->setText(_text);
}

float TextInput::caretX(std::size_t position) const {
    const std::vector<PlacedCharacter>& characters = label->layout().characters;
    if (characters.empty()) return label->rect().pointAt({float(label->align()) / 2, 0}).x;

    const bool atEnd = position >= characters.size();
    const PlacedCharacter& character = atEnd ? characters.back() : characters[position];
    // The caret stands at the edge where the character begins, left or, if it reads from right to
    // left, right. Past the last character it takes that one's opposite edge.
    return atEnd != character.rightToLeft ? character.topRight.x : character.bottomLeft.x;
}

void TextInput::scrollTo(float scroll) {
    // Moves the label by the difference alone, which keeps the position it was given; going back
    // to 0 restores it.
    const float step = scroll - std::exchange(_scroll, scroll);
    if (step != 0) label->rectTransform()->setX(label->rectTransform()->anchoredPosition().x - step);
}

void TextInput::showCaret() {
    const Rect box = label->rect();
    const float caret = caretX(_editor.caret());
    // Scrolls no further than the caret needs. In a box from 0 to 200, a caret at 250 scrolls from
    // 0 to 54, leaving room for its width of 4; going back to 30 then scrolls to 30.
    const float scroll = label->layout().extent.x <= box.width
                             ? 0
                             : std::max(std::min(_scroll, caret - box.x), caret + caretWidth - box.xMax());
    scrollTo(scroll);

    // Sorted by place, since in right-to-left text the selection's beginning lies to the right of
    // its end.
    const auto [left, right] = std::minmax({caretX(_editor.selectionBegin()), caretX(_editor.selectionEnd())});
    // Shown for 0.6 of each second and hidden for the rest, counted from the last activity, so it
    // stays visible during typing.
    const bool blinkedOff = std::fmod(Time::unscaledTime() - _lastActivity, 1.0f) > 0.6f;
    _caret->setAlpha(left != right ? selectionAlpha : blinkedOff ? 0 : 1);
    // The same image serves as caret and as selection: it is stretched over the selected
    // characters, or 4 wide when there are none.
    _caret->rectTransform()->setSize({std::max(right - left, caretWidth), label->fontSize() * 1.1f});
    _caret->rectTransform()->setX(left - box.x);
}

} // namespace tidelark
