#include "core/startup/startup_manager.h"
#include "tools/drive/monkey/watchdog.h"
#include "ui_framework/input_lock/input_lock_manager.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

constexpr auto lockName = "SLOW_LOCK";

void hold(bool held) {
    const auto locks = InputLockManager::instance();
    held ? locks->addLock(lockName) : locks->removeLock(lockName);
}

// One game's checks can be far apart while another game plays. A lock let go and taken again in between, as the lures
// take theirs on the way down through the surface and again on the way up, counts from when it was seen again.
TEST(Watchdog, CountsALockOnlyWhileItStaysHeld) {
    Journey journey{JourneyOptions{}};
    Watchdog watchdog(journey);
    ASSERT_TRUE(
        journey.runUntil([] { return StartupManager::gameReady() && InputLockManager::instance()->locks().empty(); }));

    hold(true);
    watchdog.check();
    hold(false);
    journey.runFor(30);
    hold(true);
    journey.runFor(10);
    EXPECT_NO_THROW(watchdog.check());

    journey.runFor(Watchdog::patience + 1);
    EXPECT_THROW(watchdog.check(), StepFailed);
    journey.quitGames();
}

} // namespace
} // namespace tidelark
