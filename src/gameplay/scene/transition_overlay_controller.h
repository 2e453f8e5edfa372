// Covers the camera's passage through the water's surface, and tells everyone when it is over.
#pragma once

#include "core/events/event_hub.h"
#include "engine/math/color.h"
#include "gameplay/scene/underwater_transition_done_event.h"

namespace tidelark {

class Camera;
class CameraRig;

class TransitionOverlayController : public Component {
public:
    using UnderwaterTransitionDoneEvent = tidelark::UnderwaterTransitionDoneEvent;

    /// How far up the screen the water reaches. It runs ahead of the real surface, up to 1.5.
    Event<float> OnWaterLevelChange;
    Event<> OnTransitionUpStart, OnTransitionDownStart, OnTransitionDone;
    /// The location's water, at the surface and below it.
    Event<Color> OnWaterStartColor, OnWaterEndColor;
    Event<bool> OnEnableChanged;

    void onCreate() override;
    void onUpdate() override;

private:
    void Enable(bool on);
    void OnGoUnderWater();
    void OnLeaveUnderWater() { begin(false); }
    void OnReadyToCast() { Enable(false); }
    void begin(bool goingUnder);
    void refreshLocation() const;
    /// Where the surface just ahead crosses the screen: 0 at or below its bottom, 1 at or above its top.
    float surfaceLevel() const;

    EventHubChannel<UnderwaterTransitionDoneEvent> underwaterTransitionDoneEventChannel;
    bool transitionStarted = false;
    bool goingUnderWater = false;
    Handle<Camera> _3dCamera;
    Handle<CameraRig> _theBrain;
};

/// Moves the top edge of its rectangle to a water level.
class UpdateWaterLine : public Component {
public:
    void SetWaterLine(float level);
};

} // namespace tidelark
