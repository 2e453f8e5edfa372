// Turns drags on the ready screen into notices, for aiming. It is off until a listener switches it on.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace tidelark {

class SwipeInputManager : public Component, public DragHandler {
public:
    /// With the finger's place on the screen, in pixels.
    Signal<Vector2> OnSwipeStart, OnSwiped;
    /// With the way it has moved since the last one.
    Signal<Vector2> OnSwiping;

    /// Kept for callers; every movement counts, however small.
    float DragDistanceThreshold = 0;

    /// That of the ready screen; empty while the screen is not loaded.
    static Handle<SwipeInputManager> onReadyScreen();

    // These two raise their notice with the last value.
    void handleSwiping() const { OnSwiping(_touchPos); }
    void handleSwipeDone() const { OnSwiped(_touchPos); }
    /// Has no effect: the node's own rectangle is the area.
    void setActiveArea(Vector2 lowerLeft, Vector2 upperRight) {}

    void onCreate() override { disable(); }
    void onDragBegin(const PointerEvent& event) override { OnSwipeStart(event.position); }
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

private:
    static constexpr const char* UI_READY_STATE_SCENE_NAME = "ui_ready_state";

    Vector2 _touchPos{0};
};

} // namespace tidelark
