/*
 * Drives screens through loading, set-up, showing and dismissal, and checks which of them has the
 * focus, how deep they are drawn and whether a lock, a scene or an error line is left behind. The
 * fixture turns inline YAML into a scene definition, SceneUtils loads it, and the tests compare
 * history() and locks() with the names they expect. Small controllers reject, stall or rise at a
 * chosen step, so that a screen can fail or be closed in the middle of it. Since the controllers
 * are made by the loading itself, the tests steer them through static hooks, which must be set
 * before the scene is loaded.
 */
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "platform/log.h"
#include "tests/support/inline_template.h"
#include "tests/ui_framework/screens/screen_test.h"

namespace tidelark {
namespace {

using Names = std::vector<std::string>;
using Screen = Handle<UISimpleSceneController>;

// Hands back a task that is already rejected, so the failure reaches whoever awaits the set-up and
// the show is not needed to provoke it.
struct BrokenScreen : UISimpleSceneController {
    Task<> SetupAsync(Ref<ISetupData>) override { return Task<>::rejected(Exception("no data")); }
};

/// Rises above every page in the history as it shows, as the collections do over a store that rose on top.
struct RisingPage : UISimpleSceneController {
    // Takes the greatest depth among the full-screen pages in the history and rises above that
    // before the base class shows it. Dialogs are passed over, so they do not push the page up:
    // with the store at 101 and dialogs at 102 and 103, the page lands on 102.
    Task<> ShowAsync() override {
        int pages = 0;
        for (const auto& screen : UISceneManager::instance()->sceneHistory())
            if (const auto page = as<UISimpleSceneController>(screen); page && page->isFullScreen())
                pages = std::max(pages, page->getHighestStackDepth());
        riseAbove(pages);
        return UISimpleSceneController::ShowAsync();
    }
};

// Keeps the inherited set-up, which succeeds, so the failure comes from a screen that is already
// prepared.
struct UnshowableScreen : UISimpleSceneController {
    Task<> ShowAsync() override { return Task<>::rejected(Exception("no picture")); }
};

/// Waits for its data in its set-up, while the test closes it.
struct SlowScreen : UISimpleSceneController {
    // Called without a check, and an empty std::function throws when it is called, so a test must
    // set it before it loads this screen. Being static, it keeps its value for the next load.
    static inline std::function<void(SlowScreen&)> closeDuringSetup;
    /// Reads a part of itself after the wait, as a screen that fills its rows does.
    static inline bool readsItsPartsAfter = false;

    // Lets the base set-up finish, runs the hook that closes the screen, and then waits, so that
    // the close takes effect while this coroutine is still suspended. What follows the wait runs
    // against a screen that may be gone.
    Task<> SetupAsync(Ref<ISetupData> setupData) override {
        co_await UISimpleSceneController::SetupAsync(std::move(setupData));
        // The camera is the one child that define gives a screen. Its handle is taken before the
        // close, while node() can still be relied on.
        const Handle<Node> camera = node()->child(0);
        closeDuringSetup(*this);
        co_await delay(1);
        if (readsItsPartsAfter) camera->setActive(true);
    }
};

/// Closed by the test while it comes in.
struct SlowShowingScreen : UISimpleSceneController {
    // Needs a value before the show for the same reason as the hook of SlowScreen.
    static inline std::function<void(SlowShowingScreen&)> closeDuringShow;

    // Closes the screen before the base class has begun to show it, then touches the camera after
    // the wait. If that touch throws, the base ShowAsync is not reached.
    Task<> ShowAsync() override {
        const Handle<Node> camera = node()->child(0);
        closeDuringShow(*this);
        co_await delay(1);
        camera->setActive(true);
        co_await UISimpleSceneController::ShowAsync();
    }
};

} // namespace

// The tests give these types as text: the controller argument of open becomes the top key of the
// YAML.
DESCRIBE(BrokenScreen, UISimpleSceneController) {}
DESCRIBE(SlowScreen, UISimpleSceneController) {}
DESCRIBE(SlowShowingScreen, UISimpleSceneController) {}
DESCRIBE(RisingPage, UISimpleSceneController) {}
DESCRIBE(UnshowableScreen, UISimpleSceneController) {}

namespace {

struct ScreenFrameworkTest : ScreenTest {
    // Makes a scene whose root has the given controller and whose single child is a camera at the
    // given stack depth. The fields are pasted into the root's braces, so they are written as
    // "key: value" pairs parted by commas; doubled braces are how fmt writes a literal one.
    // Nothing is loaded yet, so a test can define several scenes first and open them later.
    static void define(const std::string& name, int depth, const std::string& fields = "",
                       const std::string& controller = "UISimpleSceneController") {
        const auto source = compileYaml(fmt::format(
            "{}: {{_unloadSceneOnDismiss: true, _enableBackButton: true, {}}}\n"
            "children: [{{Camera: {{type: Overlay}}, StackedCameraData: {{stackSettings: {{stackDepth: {}}}}}}}]",
            controller, fields, depth));
        // The maker runs at load time, when define has returned, so it captures source by value.
        // It clones the prototype on every call, which lets one definition be loaded again and
        // again, as the loops over closes do.
        Scenes::define(name, {noOwner, [source] { return std::vector{cloneDormant(*source->prototype)}; }});
    }
    // Defines the scene and waits until it has been loaded, set up and shown. A screen that fails
    // or is closed on the way gives an empty handle, not an exception, so callers test the result.
    Screen open(const std::string& name, int depth, const std::string& fields = "",
                const std::string& controller = "UISimpleSceneController") {
        define(name, depth, fields, controller);
        return await(SceneUtils::LoadSceneAsyncAndShow<UISimpleSceneController>(name));
    }

    /// A screen of the bare base, as a game mode's overlay is.
    void openOverlay(const std::string& name, int depth) {
        const auto source = compileYaml(fmt::format(
            "UISceneBase: {{_unloadSceneOnDismiss: true}}\n"
            "children: [{{Camera: {{type: Overlay}}, StackedCameraData: {{stackSettings: {{stackDepth: {}}}}}}}]",
            depth));
        Scenes::define(name, {noOwner, [source] { return std::vector{cloneDormant(*source->prototype)}; }});
        // ASSERT_TRUE returns from the function it stands in, which must therefore return void. A
        // failure here ends this helper but not the test that called it.
        ASSERT_TRUE(await(SceneUtils::LoadSceneAsyncAndShow<UISceneBase>(name)));
    }

    // Lists the scene names from the lowest drawn to the highest, with a star after the one that
    // has the focus. A menu at 10 under a dialog at 11 reads "menu", "dialog*".
    static Names history() {
        Names names;
        for (const auto& screen : UISceneManager::instance()->sceneHistory())
            names.push_back(screen->sceneName() + (screen->GetHasFocus() ? "*" : ""));
        return names;
    }
};

TEST_F(ScreenFrameworkTest, TheFocusGoesToTheHighestScreenAndComesBackOnTheBackKey) {
    open("menu", 10);
    const auto modal = open("modal", 0, "_setHighestStackDepth: true");
    open("beneath", 5);
    // The menu is at 10, so the modal asks for 0 but rises to 11. The screen at 5 is opened last
    // and still goes to the front of the list, without the focus.
    EXPECT_EQ(modal->getLowestStackDepth(), 11);
    EXPECT_EQ(history(), (Names{"beneath", "menu", "modal*"}));

    {
        // While any lock is held the back key does nothing, so all three screens remain. The lock
        // ends with this block, before the back key is tried again.
        const InputLock lock("BUSY_LOCK");
        await(UISceneManager::instance()->Back());
        EXPECT_EQ(history().size(), 3u);
    }
    // Taken before the back key, so that it belongs to the showing that is about to end.
    const auto dismissed = modal->dismissTask();
    UISceneManager::instance()->Back().done();
    runFrames(2);
    // Two frames on, the hide is still running, and it holds a lock named after its scene.
    EXPECT_EQ(locks(), Names{"modal_HIDE_LOCK"});
    await(dismissed);
    // The dismissal resolves before the scene has been cleared away; the extra frames let the
    // unloading finish and the focus move.
    runFrames(3);
    EXPECT_EQ(history(), (Names{"beneath", "menu*"}));
    EXPECT_FALSE(modal || Scenes::find("modal"));
    EXPECT_EQ(locks(), Names{});
}

// A duel's overlay, with its quick chat, is no UISimpleSceneController; the store opened from the duel goes over it.
TEST_F(ScreenFrameworkTest, AScreenOnTopRisesAboveEveryScreenInTheHistoryOfAnyKind) {
    open("duelMenu", 20);
    openOverlay("duel", 34);
    const auto store = open("store", 25, "_setHighestStackDepth: true");
    // The overlay at 34 counts although it is a bare UISceneBase, so the store goes to 35 and not
    // to its own 25 or to 21, just above the menu.
    EXPECT_EQ(store->getLowestStackDepth(), 35);
    EXPECT_EQ(history(), (Names{"duelMenu", "duel", "store*"}));
}

// A dialog opened over a dialog, and a screen shown beneath both meanwhile: each close hands the focus to the screen
// that is then drawn on top.
TEST_F(ScreenFrameworkTest, AScreenShownBeneathWaitsBelowEveryScreenDrawnOverIt) {
    open("menu", 1);
    const auto offer = open("offer", 0, "_setHighestStackDepth: true");
    const auto profile = open("profile", 0, "_setHighestStackDepth: true");
    open("gotAway", 1);
    // The last screen opened shares depth 1 with the menu and comes after it, but stays below both
    // dialogs, so the focus does not move.
    EXPECT_EQ(history(), (Names{"menu", "gotAway", "offer", "profile*"}));

    await(profile->DismissAsync());
    runFrames(3);
    EXPECT_EQ(history(), (Names{"menu", "gotAway", "offer*"}));
    await(offer->DismissAsync());
    runFrames(3);
    EXPECT_EQ(history(), (Names{"menu", "gotAway*"}));
}

// A dialog opened over a store that rose on top, and a page that rises above the store meanwhile, as the collections
// opened from the profile do: the dialog stays over it with the focus, and the dialog left under the store stays there.
TEST_F(ScreenFrameworkTest, APageThatRisesKeepsTheDialogsOverItAbove) {
    open("menu", 8);
    const auto under = open("under", 100, "_setHighestStackDepth: true");
    const auto store = open("store", 10, "_setHighestStackDepth: true, _isFullScreen: true");
    const auto first = open("first", 100, "_setHighestStackDepth: true");
    const auto second = open("second", 100, "_setHighestStackDepth: true");
    // A rising screen is lifted but not lowered: "under" keeps its 100, being above the menu at 8
    // already, and the store goes to 101. The two dialogs follow at 102 and 103.
    EXPECT_EQ(store->getLowestStackDepth(), 101);
    EXPECT_EQ(second->getLowestStackDepth(), 103);

    const auto page = open("page", 25, "_isFullScreen: true", "RisingPage");
    // The page takes 102, just above the store, which is where the first dialog was. The dialogs
    // move up by one to 103 and 104 in their old order, while "under" lies below the store and is
    // left alone.
    EXPECT_EQ(page->getLowestStackDepth(), 102);
    EXPECT_EQ(first->getLowestStackDepth(), 103);
    EXPECT_EQ(second->getLowestStackDepth(), 104);
    EXPECT_EQ(under->getLowestStackDepth(), 100);
    EXPECT_EQ(history(), (Names{"menu", "under", "store", "page", "first", "second*"}));

    await(second->DismissAsync());
    await(first->DismissAsync());
    runFrames(3);
    EXPECT_EQ(history(), (Names{"menu", "under", "store", "page*"}));
}

TEST_F(ScreenFrameworkTest, ShowingInMidHideLetsTheHideFinishFirst) {
    const auto screen = open("store", 10, "_isFullScreen: true");
    // Each showing has its own dismiss task. This one is fetched before the hide, so it can be
    // told from the one that the second showing brings.
    const auto firstShowing = screen->dismissTask();
    screen->HideAsync().done();
    await(screen->ShowAsync());
    // The first showing has truly ended and the second is open, which would not hold if the show
    // had merely cancelled the hide.
    EXPECT_TRUE(firstShowing.isResolved() && screen->dismissTask().isPending());
    EXPECT_EQ(history(), Names{"store*"});
    EXPECT_EQ(locks(), Names{});

    // Leaves time for anything the hide had still pending before the host's list is counted. One
    // entry means the screen is neither registered twice nor struck off by the late hide.
    runSeconds(2.1);
    EXPECT_EQ(findComponent<NotingScreenHost>()->fullScreens.size(), 1u);
}

TEST_F(ScreenFrameworkTest, NoWaiterOrLockIsLeftWhenAScreenIsCoveredOrDestroyedEarly) {
    const auto screen = open("first", 10);
    const auto shown = screen->onShowCompleteTask();
    open("second", 20);
    // Being covered must settle this task, or whoever awaits it would hang.
    EXPECT_TRUE(shown.isResolved());

    // The dismissal takes a lock for its hide, and destroying the node in the same frame cuts that
    // hide short. The lock has to go all the same.
    screen->Dismiss();
    screen->node()->destroy();
    runFrames(3);
    EXPECT_EQ(locks(), Names{});
}

TEST_F(ScreenFrameworkTest, AScreenThatFailsToOpenIsClosedAgain) {
    EXPECT_FALSE(open("broken", 10, "", "BrokenScreen"));
    // No scene of this name is defined, so the loading itself fails, and the caller again gets an
    // empty result.
    EXPECT_FALSE(await(SceneUtils::LoadSceneAsyncAndShow("ui_missing")));
    EXPECT_FALSE(Scenes::find("broken") || SceneUtils::areScenesLoading());
    EXPECT_EQ(locks(), Names{});
}

// Its owner closing it, or the game moving on, is an ordinary end to an opening, which the caller learns of from the
// empty result. A screen that fails by itself is still reported.
TEST_F(ScreenFrameworkTest, AScreenClosedWhileItIsSetUpEndsItsOpeningQuietly) {
    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // The three ways to end: dismissed with nothing touched afterwards, dismissed and then
    // reaching for the camera, and the scene unloaded from under the screen.
    const std::pair<std::function<void(SlowScreen&)>, bool> closes[] = {
        {[](SlowScreen& screen) { screen.Dismiss(); }, false},
        {[](SlowScreen& screen) { screen.Dismiss(); }, true},
        {[](SlowScreen& screen) { Scenes::unloadAsync(screen.node()->scene()).done(); }, false},
    };
    for (const auto& [close, readsItsParts] : closes) {
        SlowScreen::closeDuringSetup = close;
        SlowScreen::readsItsPartsAfter = readsItsParts;
        EXPECT_FALSE(open("slow", 10, "", "SlowScreen"));
        // The list is not cleared between rounds, so an error from an earlier close would show
        // here too.
        EXPECT_EQ(errors, Names{});
        EXPECT_FALSE(Scenes::find("slow") || SceneUtils::areScenesLoading());
        EXPECT_EQ(locks(), Names{});
    }
    // Proves that the listener does hear a real failure; without it the empty lists above would
    // say little.
    EXPECT_FALSE(open("broken", 10, "", "BrokenScreen"));
    EXPECT_EQ(errors.size(), 1u);
}

// The next of a row of pop-ups is set up while the one before it is up and may still be touched.
TEST_F(ScreenFrameworkTest, AScreenSetUpBehindTakesNeitherInputNorFocusUntilShownAndOneThatFailsLeavesNothing) {
    open("first", 10, "_setHighestStackDepth: true");
    define("next", 10, "_setHighestStackDepth: true");
    define("broken", 10, "", "BrokenScreen");
    define("unshowable", 10, "", "UnshowableScreen");

    const auto loading = SceneUtils::LoadSceneAndSetupBehindAsync<UISimpleSceneController>("next");
    // Checked before the loading is awaited: preparing a screen behind another takes no lock even
    // while it is under way.
    EXPECT_EQ(locks(), Names{});
    const auto next = await(loading);
    ASSERT_TRUE(next && next->HasSetup());
    EXPECT_FALSE(await(SceneUtils::LoadSceneAndSetupBehindAsync("broken")));
    EXPECT_FALSE(await(SceneUtils::LoadSceneAndSetupBehindAsync("ui_missing")));
    EXPECT_FALSE(Scenes::find("broken") || SceneUtils::areScenesLoading());
    // The prepared screen is set up but not yet in the history, and the failed ones have left no
    // trace.
    EXPECT_EQ(history(), Names{"first*"});
    EXPECT_EQ(locks(), Names{});

    EXPECT_TRUE(await(SceneUtils::ShowPreparedAsync(next)));
    EXPECT_EQ(history(), (Names{"first", "next*"}));
    // The set-up succeeds, so the handle is good until the show fails. ShowPreparedAsync then
    // closes the screen, and the handle reads empty once the scene is gone.
    const auto unshowable = await(SceneUtils::LoadSceneAndSetupBehindAsync("unshowable"));
    ASSERT_TRUE(unshowable);
    EXPECT_FALSE(await(SceneUtils::ShowPreparedAsync(unshowable)));
    runFrames(3);
    EXPECT_FALSE(unshowable || Scenes::find("unshowable"));
    EXPECT_EQ(history(), (Names{"first", "next*"}));
    EXPECT_EQ(locks(), Names{});
}

// A pop-up waiting its turn may be closed by whatever comes over it, or by a restart, as it is set up or comes in.
TEST_F(ScreenFrameworkTest, AScreenClosedWhileItIsSetUpBehindOrShownEndsQuietly) {
    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    open("first", 10, "_setHighestStackDepth: true");
    define("slow", 10, "", "SlowScreen");
    define("slowShowing", 10, "", "SlowShowingScreen");
    // Written against the base class, so the same two closes can be assigned to the hooks of both
    // slow screens.
    const std::function<void(UISimpleSceneController&)> closes[] = {
        [](UISimpleSceneController& screen) { screen.Dismiss(); },
        [](UISimpleSceneController& screen) { Scenes::unloadAsync(screen.node()->scene()).done(); },
    };
    for (const auto& close : closes) {
        SlowScreen::closeDuringSetup = close;
        SlowScreen::readsItsPartsAfter = true;
        EXPECT_FALSE(await(SceneUtils::LoadSceneAndSetupBehindAsync("slow")));

        SlowShowingScreen::closeDuringShow = close;
        const auto showing = await(SceneUtils::LoadSceneAndSetupBehindAsync("slowShowing"));
        ASSERT_TRUE(showing);
        EXPECT_FALSE(await(SceneUtils::ShowPreparedAsync(showing)));
        runFrames(3);
        EXPECT_EQ(errors, Names{});
        EXPECT_FALSE(Scenes::find("slow") || Scenes::find("slowShowing") || SceneUtils::areScenesLoading());
        EXPECT_EQ(history(), Names{"first*"});
        EXPECT_EQ(locks(), Names{});
    }
    // A pop-up that is already gone may be passed as null: the answer is false and no error is
    // logged, as the count of one below shows.
    EXPECT_FALSE(await(SceneUtils::ShowPreparedAsync(nullptr)));
    define("broken", 10, "", "BrokenScreen");
    EXPECT_FALSE(await(SceneUtils::LoadSceneAndSetupBehindAsync("broken")));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ScreenFrameworkTest, TheIndicatorNeedsALongLockedPeriodAndALockThatAllowsIt) {
    struct Blocker : Object, IInputLockController {
        std::string state;
        void RaiseOnActivateInputLockNoVisual() override { state = "blocked"; }
        void RaiseOnActivateInputLockVisual() override { state = "busy"; }
        void RaiseOnDeactivateInputLock() override { state = "open"; }
    } blocker;
    InputLock quiet("QUIET_LOCK");
    InputLockManager::instance()->registerController(&blocker);
    // However long it lasts, a lock that does not allow the indicator just blocks.
    runSeconds(10);
    EXPECT_EQ(blocker.state, "blocked");

    InputLock slow("SLOW_LOCK", BusyIndicator::Allowed);
    // One frame is enough, because the ten seconds under the first lock count towards the long
    // period.
    runFrames();
    EXPECT_EQ(blocker.state, "busy");
    slow.release();
    quiet.release();
    // With the releases made but no frame run, the indicator is down and input still counts as
    // blocked. The opening is reported on the next frame.
    EXPECT_EQ(blocker.state, "blocked");
    runFrames();
    EXPECT_EQ(blocker.state, "open");
}

} // namespace
} // namespace tidelark
