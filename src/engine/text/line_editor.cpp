/*
 * Edits text held as code points, so a position is an index into _text and no step splits a
 * character's UTF-8 bytes. The selection lies between _anchor and _caret and is empty when they
 * are equal. Edits end in moveCaret, which clamps the caret to the text and brings both together.
 */
#include "engine/text/line_editor.h"

#include "engine/strings/utf8.h"

#include <unicode/uchar.h>

namespace tidelark {

std::string LineEditor::text() const {
    return toUtf8(_text);
}

void LineEditor::setText(std::string_view text) {
    const bool atEnd = _caret == _text.size();
    _text = toCodePoints(text);
    moveCaret(atEnd ? _text.size() : _caret);
}

std::string LineEditor::selectedText() const {
    return toUtf8(_text.substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void LineEditor::insert(std::string_view text, int maxLength) {
    eraseSelection();
    std::u32string typed = toCodePoints(text);
    std::erase_if(typed, [](char32_t character) { return u_iscntrl(UChar32(character)); });
    // The selection is already erased, so its room counts: with a limit of 10 and 8 characters
    // left, 2 more fit. Text at or over the limit takes none.
    if (maxLength > 0) typed = typed.substr(0, std::max(maxLength - int(_text.size()), 0));
    _text.insert(_caret, typed);
    moveCaret(_caret + typed.size());
}

void LineEditor::press(Key key) {
    const bool selecting = _anchor != _caret;
    const std::size_t before = selecting || _caret == 0 ? selectionBegin() : _caret - 1;
    const std::size_t after = selecting || _caret == _text.size() ? selectionEnd() : _caret + 1;
    switch (key) {
    case Key::Left: return moveCaret(before);
    case Key::Right: return moveCaret(after);
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(_text.size());
    case Key::SelectAll:
        _anchor = 0;
        _caret = _text.size();
        return;
    case Key::Backspace:
    case Key::Delete:
        // Selects the neighbour for eraseSelection; at the end of the text being deleted towards,
        // nothing is selected.
        if (!selecting) _anchor = key == Key::Backspace ? before : after;
        return eraseSelection();
    default: return;
    }
}

void LineEditor::eraseSelection() {
    _text.erase(selectionBegin(), selectionEnd() - selectionBegin());
    moveCaret(selectionBegin());
}

} // namespace tidelark
