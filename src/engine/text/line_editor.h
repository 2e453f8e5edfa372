// One line of text with a caret and a selection, and what the keys do to it. Positions count characters.
#pragma once

#include "platform/display/input_event.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tidelark {

class LineEditor {
public:
    std::string text() const;
    std::size_t length() const { return _text.size(); }
    /// Keeps the caret where it is, or at the end if it was there.
    void setText(std::string_view text);

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
    std::size_t selectionEnd() const { return std::max(_anchor, _caret); }
    std::string selectedText() const;
    void moveCaret(std::size_t position) { _anchor = _caret = std::min(position, _text.size()); }

    /// Replaces the selection. Control characters, and whatever would pass a `maxLength` above zero, are dropped.
    void insert(std::string_view text, int maxLength = 0);
    /// Moves, selects or deletes; other keys do nothing.
    void press(Key key);

private:
    void eraseSelection();

    std::u32string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

} // namespace tidelark
