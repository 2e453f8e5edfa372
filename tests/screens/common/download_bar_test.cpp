/*
 * Exercises the download bar in a booted game whose server can be told to fail or stall. A
 * download of missing assets replaces the one before it, whose promise then fails with "Download
 * Ignored" although its transfer may still run on. The tests watch that such a leftover neither
 * opens a dialog nor touches the promise or the input lock of its successor.
 */
#include "assets/asset_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "screens/common/widgets/download_assets_controller.h"
#include "tests/app/booted_game.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

class DownloadBar : public BootedGame {
protected:
    void SetUp() override {
        boot();
        bar = Node::create("Bar")->addComponent<DownloadAssetsController>();
    }

    Task<> download(const std::string& locationId) const {
        const Promise<> done;
        bar->downloadAssets(GameAssetManager::instance()->getDLCAssetsForLocation(locationId), done, true);
        return done;
    }
    static bool isLocked() { return InputLockManager::instance()->hasLock("DOWNLOAD_BAR_LOCK"); }

    Handle<DownloadAssetsController> bar;
};

TEST_F(DownloadBar, AReplacedDownloadThatFailsLeavesItsSuccessorAlone) {
    host->faults().http.emplace_back("location_2", server::HttpFault::Kind::Status).amount = 404;
    const auto replaced = download("location_2");
    EXPECT_TRUE(isLocked());
    ASSERT_TRUE(runUntil([] { return bool(findComponent<UISceneGenericModalController>()); }));
    EXPECT_FALSE(isLocked());
    // The dialog is up and the lock is gone, but the promise is still open, so the next download
    // has something to replace.
    EXPECT_TRUE(replaced.isPending());
    runSeconds(1);

    const auto successor = download("location_3");
    EXPECT_EQ(replaced.error().message(), "Download Ignored");
    // Closing the dialog of the old failure must not end the new download.
    findComponent<UISceneGenericModalController>()->HandleCloseClicked();
    await(successor);
    EXPECT_FALSE(isLocked());
}

TEST_F(DownloadBar, ADownloadGivenUpFailsUnheardOf) {
    host->faults().http.emplace_back("location_2", server::HttpFault::Kind::Status).amount = 404;
    const auto givenUp = download("location_2");
    bar->cancelExistingDownload();
    EXPECT_EQ(givenUp.error().message(), "Download Ignored");
    EXPECT_FALSE(isLocked());

    // Waits until the server has used up its fault, so the failure really happened after the
    // download was given up. The second that follows leaves time for a dialog to appear.
    ASSERT_TRUE(runUntil([this] { return host->faults().http.front().times == 0; }));
    runSeconds(1);
    EXPECT_FALSE(findComponent<UISceneGenericModalController>());
}

TEST_F(DownloadBar, NothingMissingLeavesARunningDownloadAloneAndDestructionEndsIt) {
    const auto running = download("location_2");
    // Nothing of location 1 is missing, so its promise resolves at once and replaces nobody.
    EXPECT_TRUE(download("location_1").isResolved());
    EXPECT_TRUE(running.isPending());

    // Destroys at once and not at the end of a frame, since the result is checked without running
    // one.
    bar->node()->destroyNow();
    EXPECT_TRUE(running.error().is<NonFatalException>());
    EXPECT_FALSE(isLocked());
}

// Location 3 never answers, so its download outlasts location 2's, which it replaced.
TEST_F(DownloadBar, ASuccessorKeepsItsLockWhenTheReplacedDownloadEndsAndGivesItUpAtItsLimit) {
    host->faults().http.emplace_back("location_3", server::HttpFault::Kind::Stall);
    const auto replaced = download("location_2");
    // The first bytes show that location 2 is under way before it is replaced.
    ASSERT_TRUE(runUntil([] { return AssetManager::instance()->bytesDownloaded() > 0; }));
    // Set before the successor starts. The lock is still expected half a second after location 2
    // is complete, and gone 3 seconds later, when at least 3.5 have passed.
    bar->lockSecondsAtMost = 3;
    const auto successor = download("location_3");
    ASSERT_TRUE(runUntil([] {
        return !GameAssetManager::instance()->downloadRequiredForAssets(
            GameAssetManager::instance()->getDLCAssetsForLocation("location_2"));
    }));
    runSeconds(0.5);
    EXPECT_TRUE(isLocked());

    runSeconds(3);
    EXPECT_FALSE(isLocked());
    // The limit ends the lock only and leaves the download pending.
    EXPECT_TRUE(successor.isPending());
}

} // namespace
} // namespace tidelark
