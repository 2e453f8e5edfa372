/*
 * Drives a line editor through key presses and insertions, checking text and caret in whole
 * characters, not bytes.
 */
#include "engine/text/line_editor.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

// The line break is dropped on insertion and Delete does nothing at the end. Backspace takes the
// fish, Left steps before w, Backspace takes ł, and я goes in at 2, leaving the caret at 3.
TEST(LineEditor, EditsWholeCharactersAndStopsAtTheEnds) {
    LineEditor editor;
    editor.press(Key::Backspace);
    editor.insert("Żół\nw🐟");
    editor.press(Key::Delete);
    editor.press(Key::Backspace);
    editor.press(Key::Left);
    editor.press(Key::Backspace);
    editor.insert("я");
    EXPECT_EQ(editor.text(), "Żóяw");
    EXPECT_EQ(editor.caret(), 3u);
}

TEST(LineEditor, CountsTheLimitAfterTheSelectionIsReplaced) {
    LineEditor editor;
    editor.setText("too long");
    // Eight characters already exceed the limit of 4: nothing is added, but nothing is cut either.
    editor.insert("x", 4);
    EXPECT_EQ(editor.text(), "too long");
    editor.press(Key::SelectAll);
    editor.insert("щупак", 4);
    EXPECT_EQ(editor.text(), "щупа");
}

} // namespace
} // namespace tidelark
