// Recognises one swipe per drag, and passes the drag on, so that swiping and scrolling can share an area.
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/pointer/touch_area.h"

namespace tidelark {

enum class Gesture { SWIPE_UP, SWIPE_RIGHT, SWIPE_DOWN, SWIPE_LEFT };

class GestureProcessor : public TouchArea, public DragHandler {
public:
    /// Not raised while input is locked.
    Event<Gesture> onGesture;
    /// In the rectangle's units a second.
    float gestureVelocityThreshold = 1000;
    std::vector<Handle<DragHandler>> passToSceneObjects;

    void addPassToBehaviour(Handle<DragHandler> receiver) { passToSceneObjects.push_back(std::move(receiver)); }
    void raiseOnGesture(Gesture gesture);
    /// Nothing for a direction between two swipes.
    static std::optional<Gesture> gestureAlong(Vector2 direction);

    void onUpdate() override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

private:
    void track(const PointerEvent& event);
    void passOn(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const;

    Vector2 previousPosition;
    Vector2 currentPosition;
    Vector2 velocity;
    bool dragging = false;
};

} // namespace tidelark
