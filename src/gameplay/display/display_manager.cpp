/*
 * Turns one HD flag into render scale, shader level and fishing effects. At login the flag comes
 * from the player's setting or, without one, from the server's configuration. The frame-rate check
 * goes another way: it switches the mode through the game screens and remembers in the preferences
 * that it has run.
 */
#include "gameplay/display/display_manager.h"

#include "analytics/analytics_service_api.h"
#include "connection/config/ostrel_service.h"
#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/render/rendering.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/display/fps_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "platform/log.h"
#include "platform/phone/phone.h"
#include "platform/preferences.h"
#include "services/player/client_settings.h"
#include "services/player/user.h"
#include "services/player/user_events.h"

namespace tidelark {

DESCRIBE(DisplayManager, Component) {}

constexpr int performanceShaderLevel = 300;

void DisplayManager::onCreate() {
    SceneObjectSingleton::onCreate();
    recordPhoneCall("Screen.lockOrientation", {"portrait"});
    eventHub().subscribe<UserLoginEvent>(this, &DisplayManager::handleUserLogin);
}

void DisplayManager::handleUserLogin(const UserLoginEvent& event) {
    if (const auto chosen = event.user->clientSettings->hdMode) return SetHDMode(*chosen);
    getService<OstrelServiceApi>()
        ->getFilteredConfigs()
        .then(this,
              [this, user = event.user](const OstrelConfigs& configs) {
                  const auto* setting = findValue(configs, "defaultHDModeSetting_Android");
                  // A missing server setting means HD. The result is stored in the player's
                  // settings, so a later login with the same settings takes the short way above.
                  user->clientSettings->hdMode = !setting || (*setting)->boolVal;
                  SetHDMode(*user->clientSettings->hdMode);
              })
        .done();
}

void DisplayManager::SetHDMode(bool isOn) {
    hdMode = isOn;
    SetScaledResolution(isOn ? 1 : PERFORMANCE_MODE_SCALE);
    RenderSettings::current().shaderLevel = isOn ? RenderSettings::FullShaderLevel : performanceShaderLevel;
    if (const auto fishing = FishingGameManager::instance()) fishing->EnableFX(isOn);
}

// The scale changes at once and the signal follows a frame later. Two changes in one frame raise
// it twice, and both times CurrentScale gives the later value.
void DisplayManager::SetScaledResolution(float scale) {
    RenderSettings::current().renderScale = currScale = scale;
    nextFrame().then(this, [this] { OnDisplayResolutionSet(); }).done();
}

Task<> DisplayManager::CheckFrameRate() {
    // The presence of the key counts, not its value, so a stored 0 for a slow device also prevents
    // another check.
    if (preferences().has(CHECKED_FRAMERATE_PREF)) co_return;
    gameScreens().setPerformanceMode(true);
    const bool ok = co_await FPSManager::instance()->checkFrameRate();

    // Written after the sampling, so a check that is cut short runs again next time.
    preferences().setInt(CHECKED_FRAMERATE_PREF, ok);
    logInfo("Frame rate was {} setting {}HD mode.  {}", ok ? "ok" : "low", ok ? "" : "non-", Time::frameCount());
    postAnalytics("change-settings", {{"SETTING", "auto_performance_mode"},
                                      {"ACTION", ok ? "performance_mode_not_auto_set" : "performance_mode_auto_set"}});
    gameScreens().setPerformanceMode(ok);
}

} // namespace tidelark
