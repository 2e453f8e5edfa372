// Keeps a screen's canvases and cameras switched on only while something on the screen is visible. Its tween managers
// report to it, and a hiding screen waits for the count to reach zero.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Camera;
class Canvas;

struct VisibilityManagerEvents {
    /// At every increment, not only the first.
    Event<> onShow;
    Event<> onHidden;
};

class VisibilityManager : public Component {
public:
    int visible = 0;
    /// Cameras go off at once, and canvases after the delay.
    std::vector<Handle<Canvas>> disableCanvasesWhenOff;
    std::vector<Handle<Camera>> disableCamerasWhenOff;
    float disableCanvasesDelayTime = 2.5f;
    VisibilityManagerEvents events;

    bool IsVisible() const { return visible > 0; }
    void IncrementVisible();
    void DecrementVisible();

    /// These hold whatever the count does, until the reset.
    void SwitchOn();
    void SwitchOff();
    void ResetVisibilityState();

    void setCamerasCanvasesAndComponentsEnabled(bool enabled);
    void setCanvasGroupsVisiblity(bool shown);

    void onCreate() override { visible = 0; }
    void onEnable() override { setCamerasCanvasesAndComponentsEnabled(IsVisible()); }
    void onDestroy() override;

private:
    void switchScreen(bool on);
    void setCanvasesEnabled(bool enabled);
    void setCamerasEnabled(bool enabled) const;
    void switchCanvasesNow(bool enabled) const;

    bool overrideOff = false;
    bool overrideOn = false;
};

} // namespace tidelark
