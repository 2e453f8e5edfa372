/*
 * Checks what happens once an error is fatal: which message comes up, what may cover it, how long
 * the input is locked and how the game restarts. Errors go in through the fatal message manager,
 * whose dialog is the same `ui_modal_generic` scene that ordinary pop-ups load. Some tests define
 * that scene anew to make it fail, then count the errors reported. The helpers look up the manager
 * and the dialog on each call, because a restart replaces them.
 */
#include "assets/bundles/large_file_download_status.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/phone/phone.h"
#include "screens/common/game_ui_utils.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/dialogs/generic_button_controller.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

/// The generic dialog, failing in its own set-up or show, once the base has taken its data.
struct FailingDialog : UISceneGenericModalController {
    enum Stage { Setup, Show };
    // Static because loading the scene creates the dialog, which leaves a test no instance to set
    // beforehand.
    static inline Stage failIn = Setup;

    Task<> SetupAsync(Ref<ISetupData> setupData) override {
        co_await UISceneGenericModalController::SetupAsync(std::move(setupData));
        if (failIn == Setup) throw Exception("no words");
    }
    Task<> ShowAsync() override {
        co_await UISceneGenericModalController::ShowAsync();
        if (failIn == Show) throw Exception("no picture");
    }

    // Defines the scene under the name that pop-ups load, as the game's own dialog with this
    // component added. The lambda holds `source`, so the template lives as long as the definition,
    // and each load gets a fresh clone.
    static void replaceTheGenericDialog(Stage stage) {
        failIn = stage;
        const auto source = compileYaml("use: ui_modal_generic\nFailingDialog: {}");
        Scenes::define("ui_modal_generic",
                       {noOwner, [source] { return std::vector{cloneDormant(*source->prototype)}; }});
    }
};

} // namespace

DESCRIBE(FailingDialog, UISceneGenericModalController) {}

namespace {

class FatalMessages : public BootedGame {
protected:
    static Handle<FatalMessageManager> fatal() { return FatalMessageManager::instance(); }
    static Handle<UISceneGenericModalController> dialog() { return findComponent<UISceneGenericModalController>(); }
    static Handle<GenericButtonController> button() { return findComponent<GenericButtonController>(); }
    static std::string message() { return dialog()->node()->findDescendant("Message")->getComponent<Label>()->text(); }
    static bool closeShown() { return dialog()->node()->findDescendant("Close")->activeInHierarchy(); }

    // Taking the errors empties the list, so calls in a loop each count only what came since the
    // last one. The size is asserted first because `errors[0]` needs an entry.
    void expectReportedOnce(const std::string& failure) {
        const auto errors = takeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].message(), failure);
    }

    // The restart must already be under way or asked for. Waiting first for the game to stop being
    // ready keeps the old session from passing for the new one.
    void expectRestart() {
        ASSERT_TRUE(runUntil([] { return !StartupManager::gameReady(); }));
        ASSERT_TRUE(finishBoot());
        EXPECT_FALSE(fatal()->busy);
    }
};

TEST_F(FatalMessages, TheFirstErrorChoosesTheDialogAndItsButtonRestartsTheGame) {
    using enum RequestErrorCode;
    boot();
    const auto reloadManager = ReloadManager::instance();
    for (const auto& [code, key] : {std::pair(INVALID_SESSION_ID, "system.duplicateSession"),
                                    {USER_SUSPENDED, "system.accountSuspended-body"},
                                    {UPGRADE_REQUIRED, "system.forcedupdate-body-end"},
                                    {CONCURRENT_USER_LIMIT_EXCEEDED, "system.concurrentUserLimitExceeded"}}) {
        // A lock still held by the game has to be gone once the dialog is up, or its button could
        // not be pressed.
        InputLockManager::instance()->addLock("CAST_LOCK");
        fatal()->handleException(RequestException(code));
        // The second error arrives while the first is being handled and must not change the
        // message.
        fatal()->handleException(RequestException(SERVICE_ERROR));
        runSeconds(0.5);
        EXPECT_FALSE(InputLockManager::instance()->hasLock("CAST_LOCK"));
        EXPECT_TRUE(message().ends_with(translate(key))) << message();
        dialog()->HandleOnButtonClicked(button());
        expectRestart();
    }
    // After four restarts there is still one reload manager, the same as at the start: it outlives
    // the game it restarts.
    EXPECT_EQ(findComponents<ReloadManager>(), std::vector{reloadManager});
}

TEST_F(FatalMessages, NoLaterLockDialogOrScreenCoversTheButton) {
    boot();
    fatal()->handleException(RequestException(RequestErrorCode::SERVICE_ERROR));
    runSeconds(1);
    // A change of location, a pop-up and a screen all start after the fatal dialog is up. The
    // pop-up must not replace it, the screen must stay below it, and no lock may be left on the
    // input.
    GameUIUtils::setEnvironment(FishingGameManager::instance(), getService<FishServiceApi>(),
                                GameAssetManager::instance(), "location_1")
        .done();
    GenericPopup::show("Later", "Something else went wrong").done();
    const auto lifted = await(SceneUtils::LoadSceneAsync<UISimpleSceneController>("ui_tackleBox"));
    EXPECT_LT(lifted->getHighestStackDepth(), dialog()->getLowestStackDepth());
    runSeconds(2);
    EXPECT_FALSE(InputLockManager::instance()->isLocked());
    EXPECT_EQ(message(), translate("system.error"));
    dialog()->HandleOnButtonClicked(button());
    expectRestart();
}

TEST_F(FatalMessages, AScreenOpenedUnderADialogRisesOverNeitherItNorTheFatalDialogAfterIt) {
    boot();
    GenericPopup::show("Unavailable", "Reach level 5 to fish here.").done();
    runSeconds(1);
    const auto first = dialog();
    const auto travel = await(SceneUtils::LoadSceneAsync<UISimpleSceneController>("ui_locationSelect"));
    // Asserted first, because staying below the dialog says little about a screen that would not
    // rise anyway.
    ASSERT_TRUE(travel->risesOnTop());
    EXPECT_LT(travel->getHighestStackDepth(), first->getLowestStackDepth());

    fatal()->handleException(RequestException(RequestErrorCode::RESPONSE_NOT_RECEIVED));
    runSeconds(1);
    // The fatal dialog is a new one, not the pop-up with other words, so the screen's depth has to
    // be compared again.
    ASSERT_NE(dialog(), first);
    EXPECT_EQ(message(), translate("system.cantConnectToServer-body"));
    EXPECT_LT(travel->getHighestStackDepth(), dialog()->getLowestStackDepth());
    dialog()->HandleOnButtonClicked(button());
    expectRestart();
}

// Until the dialog is up, a touch would land on the screen beneath it.
TEST_F(FatalMessages, TheInputStaysLockedUntilTheDialogIsUp) {
    boot();
    const auto locked = [] { return InputLockManager::instance()->isLocked(); };
    InputLockManager::instance()->addLock("CAST_LOCK");
    fatal()->handleException(RequestException(RequestErrorCode::SERVICE_ERROR));
    // Goes frame by frame, so that not even one unlocked frame slips by. The limit of 600 ends the
    // loop if no dialog comes, and the count above zero shows that the lock was checked at least
    // once.
    int loadingFrames = 0;
    for (; !(dialog() && dialog()->IsShowing) && loadingFrames < 600; ++loadingFrames) {
        ASSERT_TRUE(locked()) << "after " << loadingFrames << " frames";
        runFrames();
    }
    EXPECT_GT(loadingFrames, 0);
    ASSERT_TRUE(runUntil([&] { return !locked(); }, 2));
    dialog()->HandleOnButtonClicked(button());
    expectRestart();
}

// Without a dialog there is no button to wait for, and nothing may stay locked.
TEST_F(FatalMessages, ADialogThatFailsToComeUpRestartsTheGameAndIsReportedOnce) {
    boot();
    // A scene without nodes has no dialog in it, so each attempt to show one fails.
    Scenes::define("ui_modal_generic", {noOwner, [] { return std::vector<Ref<Node>>(); }});
    const std::string cause = "Could not load ui_modal_generic scene";
    using enum RequestErrorCode;
    // This includes the unsupported version, whose dialog offers no restart when it does come up.
    for (const Error& error : {Error(RequestException(SERVICE_ERROR)), Error(RequestException(USER_SUSPENDED)),
                               Error(RequestException(VERSION_NOT_SUPPORTED)), Error(Exception("Broken"))}) {
        fatal()->handleException(error);
        EXPECT_TRUE(InputLockManager::instance()->hasLock("FATAL_MESSAGE_LOCK"));
        expectRestart();
        EXPECT_FALSE(InputLockManager::instance()->isLocked());
        expectReportedOnce(cause);
    }

    // The same failure rejects the answer of an ordinary pop-up instead of leaving it pending, and
    // is reported once in all, with `done` called on it.
    const auto answer = GenericPopup::show("Later", "Something else went wrong");
    ASSERT_TRUE(runUntil([&] { return !answer.isPending(); }));
    EXPECT_TRUE(answer.isRejected());
    answer.done();
    expectReportedOnce(cause);
}

// Its own failure, not the dismissal that clears the half-open dialog away, is its answer.
TEST_F(FatalMessages, ADialogThatFailsInItsSetUpOrShowRejectsItsAnswerAndIsReportedOnce) {
    boot();
    for (const auto& [stage, cause] :
         {std::pair(FailingDialog::Setup, "no words"), {FailingDialog::Show, "no picture"}}) {
        SCOPED_TRACE(cause);
        FailingDialog::replaceTheGenericDialog(stage);
        const auto answer = GenericPopup::show("Broken", "Fails as it comes up");
        ASSERT_TRUE(runUntil([&] { return !answer.isPending(); }));
        EXPECT_TRUE(answer.isRejected());
        answer.done();
        expectReportedOnce(cause);
        // The half-open dialog has to be gone before the fatal error, so that the next failure is
        // that of a new one.
        ASSERT_TRUE(runUntil([] { return !dialog(); }));
        EXPECT_FALSE(InputLockManager::instance()->isLocked());

        fatal()->handleException(RequestException(RequestErrorCode::VERSION_NOT_SUPPORTED));
        expectRestart();
        expectReportedOnce(cause);
    }
}

// The next dialog, or the game moving on, may close one before it is fully up: its answer is then none.
TEST_F(FatalMessages, ADialogClosedAsItComesUpAnswersNothingAndReportsNothing) {
    boot();
    for (const bool fatalOne : {false, true}) {
        GenericModalData data{.title = "Closed", .message = "Closed as it comes up"};
        data.addButton("ok", "OK");
        // `answer` holds the player's choice, while `shown` tells whether showing the dialog went
        // through. A dismissal halfway resolves the latter and leaves the former at none.
        const auto answer = data.donePromise;
        const auto shown =
            fatalOne ? GenericPopup::showFatal(data) : GenericPopup::show(data).then(noOwner, [](auto) {});
        ASSERT_TRUE(runUntil([] { return bool(dialog()); }));
        // While this task is pending the dialog is not fully up, which proves that the dismissal
        // comes early enough for this case.
        ASSERT_TRUE(dialog()->onShowCompleteTask().isPending());
        dialog()->Dismiss();
        ASSERT_TRUE(runUntil([&] { return !shown.isPending() && !dialog(); }));
        EXPECT_TRUE(shown.isResolved());
        EXPECT_EQ(await(answer), std::nullopt);
        EXPECT_EQ(takeErrors().size(), 0u);
        EXPECT_FALSE(InputLockManager::instance()->isLocked());
    }
    // Closed as soon as its scene is in, before its set-up.
    for (const bool fatalOne : {false, true}) {
        Handle<UISceneGenericModalController> loading;
        ScopedConnection closing = Scenes::onLoaded().connect(noOwner, [&](const Handle<Scene>& scene, LoadMode) {
            // `lifetime()` stays set after the dialog itself has gone. The hook therefore acts on
            // the first load only, and not on the one that it starts itself, which would open
            // dialogs without end.
            if (loading.lifetime() || scene->name != "ui_modal_generic") return;
            loading = dialog();
            if (fatalOne) fatal()->handleException(RequestException(RequestErrorCode::SERVICE_ERROR));
            else GenericPopup::show("Second", "Comes up over it").done();
        });
        const auto first = GenericPopup::show("First", "Closed before its set-up");
        // A handle that was set but is now empty means that the first dialog came in and went, so
        // the one showing is its successor.
        ASSERT_TRUE(runUntil([&] { return loading.lifetime() && !loading && dialog() && dialog()->IsShowing; }));
        EXPECT_EQ(await(first), std::nullopt);
        EXPECT_EQ(message(), fatalOne ? translate("system.error") : "Comes up over it");
        EXPECT_EQ(takeErrors().size(), 0u);
        if (fatalOne) {
            dialog()->HandleOnButtonClicked(button());
            expectRestart();
        } else {
            dialog()->HandleCloseClicked();
        }
    }
    const auto later = GenericPopup::show("Later", "Comes up as ever");
    ASSERT_TRUE(runUntil([] { return dialog() && dialog()->IsShowing; }));
    EXPECT_EQ(message(), "Comes up as ever");
    dialog()->HandleCloseClicked();
    EXPECT_EQ(await(later), std::nullopt);
}

TEST_F(FatalMessages, AForcedUpdateBeforeTheGameDataOpensNothingAndStillRestarts) {
    launch();
    ASSERT_TRUE(runUntil([] { return Scenes::active()->name == "GameScene"; }));
    // Set after the launch but before the game data is in, so the data cannot arrive. The
    // assertion on `cachedGameData` confirms it.
    host->faults().refuseConnections = true;
    const auto first = fatal();
    first->handleException(RequestException(RequestErrorCode::UPGRADE_REQUIRED));
    runSeconds(0.5);
    ASSERT_FALSE(cachedGameData());

    dialog()->HandleOnButtonClicked(button());
    // The old manager going away is the sign of a restart here. `expectRestart` would also wait
    // for a whole boot, while connections are still refused.
    EXPECT_TRUE(runUntil([&] { return !first; }));
    EXPECT_TRUE(currentPhone().callsOf("LinkOpener.open").empty());
}

TEST_F(FatalMessages, AnExpiredSessionRestartsUnaskedAndAnUnsupportedVersionNever) {
    boot();
    fatal()->handleException(RequestException(RequestErrorCode::SESSION_EXPIRED));
    expectRestart();

    fatal()->handleException(RequestException(RequestErrorCode::VERSION_NOT_SUPPORTED));
    runSeconds(1);
    EXPECT_EQ(message(), translate("system.versionNoLongerSupported"));
    EXPECT_FALSE(button());

    // A restart would only meet the same answer from the server: nothing on the dialog closes it.
    const auto first = fatal();
    const auto shown = dialog();
    EXPECT_FALSE(closeShown());
    // Back closes a dialog that has a close. The same handle afterwards shows that this one
    // stayed, rather than closing and coming back as another.
    Input::report(KeyInput{Key::Back});
    runSeconds(1);
    EXPECT_EQ(dialog(), shown);
    EXPECT_TRUE(shown->IsShowing && !closeShown());

    // Dismissed by code, it comes back.
    shown->Dismiss();
    ASSERT_TRUE(runUntil([&] { return dialog() && dialog() != shown && dialog()->IsShowing; }));
    runSeconds(1);
    // The old manager is still alive and the game still ready, so the dialog came back without a
    // restart.
    EXPECT_TRUE(first && StartupManager::gameReady());
    EXPECT_EQ(message(), translate("system.versionNoLongerSupported"));
    EXPECT_FALSE(closeShown());

    // A restart asked for by anything else ends it.
    ReloadManager::reloadNextFrame("test");
    expectRestart();
    // Leaves time for the dialog to come back, had anything of it survived the restart.
    runSeconds(2);
    EXPECT_FALSE(dialog());
}

TEST_F(FatalMessages, OnlyADialogSetUpWithACloseShowsOneWhenItHasTheFocus) {
    boot();
    for (const bool withClose : {true, false}) {
        const auto answer = GenericPopup::show("Unavailable", "Reach level 5 to fish here.", withClose);
        // The close depends on the focus as well, so looking for it as soon as the dialog shows
        // would be too early.
        ASSERT_TRUE(runUntil([] { return dialog() && dialog()->IsShowing && dialog()->GetHasFocus(); }));
        runSeconds(0.5);
        EXPECT_EQ(closeShown(), withClose);
        Input::report(KeyInput{Key::Back});
        runSeconds(1);
        EXPECT_EQ(!answer.isPending(), withClose);
        // Without a close, Back has left the answer pending. Only a dismissal by code settles it,
        // and the await below needs that.
        if (!withClose) dialog()->Dismiss();
        EXPECT_EQ(await(answer), std::nullopt);
    }
}

TEST_F(FatalMessages, AFullDiskIsFatalAndAnAbortedDownloadIsNot) {
    boot();
    fatal()->showFatalDLCMessage(DownloadAbortedException());
    EXPECT_FALSE(fatal()->busy);

    // No call to the manager here: reporting the error is enough to bring up the fatal dialog.
    reportError(IoError("Disk full. Path players.dat"));
    takeErrors();
    runSeconds(1);
    EXPECT_EQ(message(), translate("system.fatal-dlc-message"));
}

} // namespace
} // namespace tidelark
