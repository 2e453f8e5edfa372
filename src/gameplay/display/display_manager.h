// Chooses between HD and the cheaper performance mode: by the player's setting, by the server's default, or by a
// frame-rate check that runs once on a device.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

struct UserLoginEvent;

class DisplayManager : public SceneObjectSingleton<DisplayManager> {
public:
    static constexpr float PERFORMANCE_MODE_SCALE = 0.75f;
    static constexpr const char* CHECKED_FRAMERATE_PREF = "checkedFrameRate";

    /// A frame after each change.
    Signal<> OnDisplayResolutionSet;

    bool isHDModeSet() const { return hdMode; }
    void SetHDMode(bool isOn);

    float CurrentScale() const { return currScale; }
    /// Of the 3D view. The interface stays sharp.
    void SetScaledResolution(float scale);

    /// Takes about a second the first time, and switches HD off on a slow device. Resolved at once ever after.
    Task<> CheckFrameRate();

    void onCreate() override;

private:
    void handleUserLogin(const UserLoginEvent& event);

    bool hdMode = true;
    float currScale = 1;
};

} // namespace tidelark
