// What the player did in this frame. The window and the journey driver report events through the same call; the game
// reads a snapshot that stays the same for the whole frame. Positions are pixels from the bottom left corner.
#pragma once

#include "engine/math/vector.h"
#include "platform/display/input_event.h"

#include <span>
#include <variant>

namespace tidelark {

enum class TouchPhase { Began, Moved, Held, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 startPosition{};
    /// The way moved since the last frame.
    Vector2 delta{};

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

using KeyStroke = std::variant<KeyInput, TypedInput>;

class Input {
public:
    /// Takes effect in the next frame. A touch is seen to begin in one frame and to end in a later one, however quickly
    /// both were reported. Losing the focus cancels every touch.
    static void report(InputEvent event);
    /// Whether reported events still wait for a frame.
    static bool hasPendingEvents();

    /// In the order they began, including those that end in this frame. The mouse counts as a finger.
    static std::span<const Touch> touches();
    static int touchCount() { return int(touches().size()); }
    static bool firstTouchBegan();
    /// Where the last touch or wheel event was.
    static Vector2 pointerPosition();
    /// In notches; positive y is away from the player.
    static Vector2 wheel();
    /// Keys and typed text, in order.
    static std::span<const KeyStroke> keyStrokes();
    static bool wasPressed(Key key);
    static bool backPressed() { return wasPressed(Key::Back); }

    /// Makes the next snapshot. It runs first in every frame.
    static void advance();
    static void reset();
};

} // namespace tidelark
