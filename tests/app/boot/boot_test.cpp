/*
 * Starts the whole game against the server in this process and checks what happens around the
 * boot: failing scenes, a missing network, the frame rate, the background and the messages of the
 * day. A test makes its replacements before launch or boot, because the first scene begins to use
 * them at once. The fixture moves the test clock with the frames, and tests advance it by hand
 * where time should pass without any.
 */
#include "app/login/login_manager.h"
#include "core/time/time_util.h"
#include "engine/render/rendering.h"
#include "engine/ui/controls/button.h"
#include "gameplay/display/display_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/files.h"
#include "platform/phone/device.h"
#include "platform/phone/local_notifications.h"
#include "platform/phone/native_alert.h"
#include "screens/store/offers/ui_motd_controller.h"
#include "server/game/prepared_player.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/store/store.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {
namespace {

using Boot = BootedGame;

// The clock runs 2 seconds to the split, 60 in the pause and 1 after it. The total is 3000
// milliseconds and the last split 1000, so the pause appears in neither.
TEST_F(Boot, TheStopwatchLeavesOutPausesAndStopsOnce) {
    TimingManager::reset();
    testPlatform.clock.advance(2);
    TimingManager::split("first");
    TimingManager::pause();
    testPlatform.clock.advance(60);
    TimingManager::resume();
    testPlatform.clock.advance(1);

    const auto last = TimingManager::stop("last")->results.at(1);
    EXPECT_EQ(last.miliseconds, 3000);
    EXPECT_EQ(last.split, 1000);
    // The stopwatch has already been stopped, so a second stop has no result to give.
    EXPECT_FALSE(TimingManager::stop("again"));
}

TEST_F(Boot, AGameSceneThatDoesNotLoadEndsInTheSystemsAlert) {
    // A scene without nodes stands for one that cannot be loaded. The definition must be replaced
    // before launch reaches it.
    Scenes::define("GameScene", [] { return std::vector<Ref<Node>>(); });
    launch();
    runSeconds(2);
    EXPECT_EQ(currentPhone().callsOf("NativeAlert.show").size(), 1u);
    EXPECT_TRUE(Runtime::quitRequested());
    EXPECT_FALSE(loggedInUser());
}

TEST_F(Boot, TheLoginAsksForANetworkUntilThereIsOne) {
    struct Switchable : Device {
        bool online = false;
        bool isNetworkReachable() const override { return online; }
    };
    auto& device = currentPhone().replace<Device, Switchable>();
    launch();
    // The first pass confirms the dialog while still offline, so it has to come back for the
    // second. The second pass goes online before the click, and the login can go on.
    for (const bool online : {false, true}) {
        runSeconds(2);
        ASSERT_FALSE(LoginManager::instance()->isLoginComplete);
        device.online = online;
        Node::find("Button_ok")->getComponent<Button>()->onClick();
    }
    EXPECT_TRUE(finishBoot());
}

TEST_F(Boot, TheFrameRateIsCheckedOnceAndASlowDeviceLosesHD) {
    boot();
    runSeconds(2);
    const auto display = DisplayManager::instance();
    const auto check = [&](double frameSeconds) {
        // Drives the frames by hand, all of the same length, until the check has measured enough
        // of them.
        for (const auto done = display->CheckFrameRate(); done.isPending();) runtime->frame(frameSeconds);
        return display->isHDModeSet();
    };

    // The boot may have stored a result already. Without removing it, the check would not measure
    // again.
    preferences().remove(DisplayManager::CHECKED_FRAMERATE_PREF);
    EXPECT_TRUE(check(1.0 / 60));
    // Ten frames a second would be far too slow, but the stored result is used and HD stays on.
    EXPECT_TRUE(check(1.0 / 10)) << "The result is stored";
    preferences().remove(DisplayManager::CHECKED_FRAMERATE_PREF);
    // The limit lies between 50 and 60 frames a second. Losing HD also lowers the render scale to
    // 0.75.
    EXPECT_FALSE(check(1.0 / 50));
    EXPECT_EQ(RenderSettings::current().renderScale, 0.75f);
}

TEST_F(Boot, TimeInTheBackgroundCountsTowardsALongSessionButNothingIsSentFromThere) {
    boot();
    runtime->setFocused(false);
    // Moves the clock by 75 minutes without running frames, as if the game had been suspended.
    testPlatform.clock.advance(4500);
    runFrames(2);
    // Even the frames that run without focus must not record the session. That is done when the
    // focus returns.
    EXPECT_FALSE(preferences().has("appsflyer-session-duration"));
    runtime->setFocused(true);
    EXPECT_EQ(preferences().getInt("appsflyer-session-duration"), 1);
}

TEST_F(Boot, RemindersArePlannedInTheBackgroundAndCancelledOnReturn) {
    boot();
    const Instant now = TimeUtil::now();
    const auto user = loggedInUser();
    const auto bagAt = [&](double minutes) {
        return makeRef<MysteryBoxEntry>(MysteryBoxEntry{.openTime = now + Duration::fromMinutes(minutes)});
    };
    user->mysteryBoxUserData->bronzeBag = bagAt(5);
    // The bag that opened a minute ago gets no reminder, as there is nothing left to wait for.
    user->mysteryBoxUserData->entries = {bagAt(-1), bagAt(30)};
    for (const int minutes : {90, 180})
        user->store->offers[std::to_string(minutes)] = makeRef<Store::OfferState>(
            Store::OfferState{.eligibilityState = Store::OfferState::EligibilityState::ACTIVE,
                              .storeStartTime = now,
                              .durationInStore = Period{.minutes = minutes}});

    runtime->setPaused(true);
    std::vector<std::int64_t> minutesAhead;
    for (const auto& reminder : phone<LocalNotifications>().pending())
        minutesAhead.push_back((reminder.deliveryUnixSeconds - now.unixSeconds()) / 60);
    // The bags give 5 and 30 minutes, followed by reminders after 3, 6 and 9 days. The 120 comes
    // an hour before the offer of 180 minutes ends, and the offer of 90 minutes adds no entry of
    // its own. The comparison covers the order as well.
    EXPECT_EQ(minutesAhead, (std::vector<std::int64_t>{5, 30, 4320, 8640, 12960, 120}));
    runtime->setPaused(false);
    EXPECT_TRUE(phone<LocalNotifications>().pending().empty());
}

/// Past the tutorial, so that the messages of the day come at the start.
struct ReturningBoot : BootedGame {
    // The path starts from the executable's folder, so the test does not depend on the directory
    // it is run from.
    ReturningBoot()
        : BootedGame({.preparedPlayer =
                          server::loadPreparedPlayer(executableFolder() / "../../../tests/players/angler.json")}) {}
};

TEST_F(ReturningBoot, TheLakeLoadsWhileTheMessagesOfTheDayWaitToBeRead) {
    // Undoes what the fixture's constructor has set. It must come before launch, since the login
    // brings the messages.
    server::holdMessagesOfTheDay(false);
    launch();
    const auto messages = [] {
        const auto screen = findComponent<UIMotdController>();
        return screen && screen->IsShowing ? screen : nullptr;
    };
    // finishBoot cannot be used here: it waits for the loading screen to go, and that stays until
    // the messages are closed.
    ASSERT_TRUE(runUntil([&] { return bool(messages()); }, 30));
    runSeconds(5);
    const auto fishing = FishingGameManager::instance();
    ASSERT_TRUE(fishing->GetCurrentEnvironment()) << "The lake waited for the messages to be closed";
    EXPECT_TRUE(findComponent<UILoadSceneController>()) << "The loading screen stays until the messages are read";

    // The offers come next, on screens of the same kind.
    EXPECT_TRUE(runUntil(
        [&] {
            // Closes whichever screen is showing on each frame, until the game is ready and the
            // loading screen is gone.
            if (const auto screen = messages()) screen->DismissAsync().done();
            return StartupManager::gameReady() && !findComponent<UILoadSceneController>();
        },
        30));
}

} // namespace
} // namespace tidelark
