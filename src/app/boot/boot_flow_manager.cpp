/*
 * Booting is a race between fetching the runtime configuration and a timer for the no-wifi notice.
 * The fetch is repeated until it succeeds or fails non-fatally, and then the timer is cleared and
 * the start-up manager added. Meanwhile onUpdate() raises the notice if the timer runs out,
 * without stopping the fetch.
 */
#include "app/boot/boot_flow_manager.h"

#include "app/startup/game_startup_manager.h"
#include "connection/config/runtime_config_service.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "ui_framework/localization/game_loc_manager.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {

DESCRIBE(BootFlowManager, Component) {
    FIELDS(onNoWifi, noWifiLocKey, onNoWifiText, onFoundWifi);
}

void BootFlowManager::onCreate() {
    TimingManager::reset();
    TimingManager::split("BootSceneSplash - start");
    armNoWifiTrigger();
    runtimeConfigService = makeRef<RuntimeConfigService>(RuntimeConfigSetupData::forThisBuild());
    fetchUntilAvailable().done();
}

void BootFlowManager::armNoWifiTrigger() {
    noWifiTriggerTime = TimeUtil::now() + Duration::fromSeconds(noWifiTriggerShowTime);
}

Task<> BootFlowManager::fetchUntilAvailable() {
    while (true) {
        logInfo("BootFlowManager: fetching runtime config. retry number {}", retries);
        // outcomeOf() hands a failure back as a value, so the loop can decide whether to try
        // again.
        const Error error = co_await outcomeOf(runtimeConfigService->fetchRuntimeConfig());
        // This component may have been destroyed during the wait, so this comes before any use of
        // its members.
        if (!alive()) co_return;
        // After a non-fatal failure the service holds the build's own settings.
        if (!error || error.is<NonFatalException>()) co_return startTheGame();
        logWarning("BootFlowManager: retrying to fetch runtime config. retry number {}", ++retries);
    }
}

void BootFlowManager::startTheGame() {
    TimingManager::split("BootSceneSplash - done fetching runtime config");
    // Cleared first, so that onUpdate() can't raise the notice after the connection is found.
    noWifiTriggerTime.reset();
    // Raised even if the notice was never shown, so listeners must accept it without an onNoWifi
    // before it.
    onFoundWifi();
    logInfo("BootFlowManager: triggering to bring down no wifi");
    node()->addComponent<GameStartupManager>();
}

void BootFlowManager::onUpdate() {
    if (!noWifiTriggerTime || TimeUtil::now() <= *noWifiTriggerTime) return;
    // An empty time means that no notice is due, so it is raised once and not on every frame.
    noWifiTriggerTime.reset();
    logError("triggering to show no wifi");
    if (!noWifiLocKey.empty()) {
        const auto& languages = GameLocManager::languages();
        onNoWifiText(LocManager::builtInText(LocManager::chosenLanguage(languages), noWifiLocKey));
    }
    onNoWifi();
}

void BootFlowManager::onApplicationPause(bool paused) {
    logInfo("BootFlowManager: load-times pauseStatus = {}", paused);
    if (paused) return TimingManager::pause();
    TimingManager::resume();
    // Empty once the notice was raised or the configuration arrived; resuming then must not start
    // the timer again.
    if (!noWifiTriggerTime) return;
    logInfo("BootFlowManager: load-times resuming from pause so resetting time");
    // Time in the background doesn't count as waiting. A player who leaves after 3 seconds and
    // returns a minute later gets a full 5 seconds before the notice.
    armNoWifiTrigger();
}

} // namespace tidelark
