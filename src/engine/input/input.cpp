/*
 * Turns a queue of reported events into one snapshot per frame. report() only queues; advance()
 * clears what belonged to the last frame, then applies events in order until the queue is empty or
 * one does not fit. That one stays at the front, with everything behind it, and is tried again in
 * the next frame.
 */
#include "engine/input/input.h"

#include "engine/runtime/frame_system.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace tidelark {
namespace {

/// Each `apply` answers whether the event fits into this frame; one that does not holds back the queue.
struct InputState {
    std::deque<InputEvent> pending;
    std::vector<Touch> touches;
    std::vector<KeyStroke> keyStrokes;
    Vector2 pointerPosition{};
    Vector2 wheel{};

    void forgetLastFrame() {
        // A finished touch stays visible for the frame in which it ended and goes at the start of
        // the next.
        std::erase_if(touches, [](const Touch& touch) { return touch.isOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Held;
            touch.delta = {};
        }
        keyStrokes.clear();
        wheel = {};
    }

    bool apply(const PointerInput& input) {
        using enum PointerInput::Phase;
        const auto touch = std::ranges::find(touches, input.pointerId, &Touch::id);
        if (touch == touches.end()) {
            // Moves without a press, and the rest of a touch already cancelled and removed, are
            // dropped and leave pointerPosition alone.
            if (input.phase != Down) return true;
            touches.push_back({.id = input.pointerId, .position = input.position, .startPosition = input.position});
        } else {
            // Press, move and release reported together take two frames: the first shows Began,
            // the second applies both the move and the release and shows Ended.
            if (touch->phase == TouchPhase::Began || touch->isOver()) return false;
            // Several moves in a frame add up: x going from 10 to 14 to 20 gives 4 + 6 = 10.
            touch->delta += input.position - touch->position;
            touch->position = input.position;
            touch->phase = input.phase == Up     ? TouchPhase::Ended
                           : input.phase == Move ? TouchPhase::Moved
                                                 : TouchPhase::Cancelled;
            // A second press means that the release was lost: this frame cancels the old touch, the next begins anew.
            if (input.phase == Down) return false;
        }
        pointerPosition = input.position;
        return true;
    }

    bool apply(const WheelInput& input) {
        pointerPosition = input.position;
        wheel += input.delta;
        return true;
    }

    bool apply(const KeyInput& input) {
        keyStrokes.emplace_back(input);
        return true;
    }

    bool apply(const TypedInput& input) {
        keyStrokes.emplace_back(input);
        return true;
    }

    bool apply(WindowEvent event) {
        if (event != WindowEvent::FocusLost && event != WindowEvent::Minimised) return true;
        for (Touch& touch : touches)
            if (!touch.isOver()) touch.phase = TouchPhase::Cancelled;
        return true;
    }
};

// Each thread has its own state, so events must be reported on the thread that calls advance().
thread_local InputState state;

const FrameSystem inputSystem(FramePhase::Input, Input::advance, Input::reset);

} // namespace

void Input::report(InputEvent event) {
    state.pending.push_back(std::move(event));
}

bool Input::hasPendingEvents() {
    return !state.pending.empty();
}

std::span<const Touch> Input::touches() {
    return state.touches;
}

// Looks at the oldest touch only, so a second finger put down beside it does not count.
bool Input::firstTouchBegan() {
    return !state.touches.empty() && state.touches.front().phase == TouchPhase::Began;
}

Vector2 Input::pointerPosition() {
    return state.pointerPosition;
}

Vector2 Input::wheel() {
    return state.wheel;
}

std::span<const KeyStroke> Input::keyStrokes() {
    return state.keyStrokes;
}

bool Input::wasPressed(Key key) {
    return std::ranges::any_of(state.keyStrokes, [key](const KeyStroke& stroke) {
        const auto* input = std::get_if<KeyInput>(&stroke);
        return input && input->key == key;
    });
}

void Input::advance() {
    state.forgetLastFrame();
    const auto apply = [](const auto& event) { return state.apply(event); };
    while (!state.pending.empty() && std::visit(apply, state.pending.front())) state.pending.pop_front();
}

// Drops events that still wait, too.
void Input::reset() {
    state = {};
}

} // namespace tidelark
