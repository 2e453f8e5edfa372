// What the player does, as the window reports it. Positions are in pixels from the bottom left corner.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <variant>

namespace tidelark {

/// A finger, or the mouse standing in for one.
struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel };
    static constexpr int MouseId = -1;

    Phase phase = Phase::Down;
    /// Fingers take the lowest free number from 0. The mouse moves only while its left button is held.
    int pointerId = 0;
    glm::vec2 position{};
};

struct WheelInput {
    glm::vec2 position{};
    /// In notches; positive y is away from the player.
    glm::vec2 delta{};
};

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

/// A key went down or repeated. Escape is `Back`, which never repeats.
struct KeyInput {
    Key key = Key::Back;
};

/// Typed characters, in UTF-8.
struct TypedInput {
    std::string text;
};

enum class WindowEvent { Minimised, Restored, FocusLost, FocusGained, Resized, Quit };

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TypedInput, WindowEvent>;

} // namespace tidelark
