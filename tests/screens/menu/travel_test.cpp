/*
 * Closes the location screen while it downloads a place the player has not visited, and checks
 * that the download's end no longer makes the player travel. The test first brings the download
 * close to its end, then dismisses the screen and watches each frame until the screen is gone.
 */
#include "assets/asset_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "screens/menu/locations/ui_location_select_controller.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

class Travel : public BootedGame {};

// The close comes as the last tenth arrives, so that the download ends while the screen hides.
TEST_F(Travel, ADownloadThatEndsWhileTheScreenClosesTakesThePlayerNowhere) {
    boot();
    const auto setup = makeRef<UILocationSelectController::SetupData>();
    // Where the player has not been yet, so that it downloads first.
    setup->location = makeRef<UserLocation>();
    setup->location->locationId = "location_2";
    setup->location->locationConfig = cachedGameData()->fishingLocations.at("location_2");
    setup->assets = GameAssetManager::instance()->getDLCAssetsForLocation("location_2");
    const auto assets = AssetManager::instance();
    const auto size = assets->getSizesOfBundles(assets->getBundlesToDownload(setup->assets, true));
    const auto screen =
        await(SceneUtils::LoadSceneAsyncAndShow<UILocationSelectController>("ui_locationSelect", setup));
    ASSERT_TRUE(screen);
    const auto arriving = screen->node()->findDescendant("Arriving");
    ASSERT_TRUE(runUntil([&] { return assets->bytesDownloaded() >= size * 9 / 10; }));
    // Confirms that the download is still under way and holds its lock; otherwise the close would
    // not interrupt anything.
    ASSERT_TRUE(assets->downloadRequiredForAssets(setup->assets));
    ASSERT_TRUE(InputLockManager::instance()->hasLock("DOWNLOAD_BAR_LOCK"));

    screen->Dismiss();
    runFrames();
    EXPECT_FALSE(InputLockManager::instance()->hasLock("DOWNLOAD_BAR_LOCK"));
    bool downloaded = false;
    bool arrived = false;
    ASSERT_TRUE(runUntil([&] {
        // The handle turns empty once the screen is destroyed, which ends the watch before its
        // nodes are touched.
        if (!screen) return true;
        // Both flags stay set once true, so a state that lasts a single frame is not missed.
        downloaded = downloaded || !assets->downloadRequiredForAssets(setup->assets);
        arrived = arrived || arriving->activeSelf();
        return false;
    }));
    // Without this the test could pass merely because the download never ended during the closing.
    ASSERT_TRUE(downloaded) << "the download ended only after the screen had gone";
    EXPECT_FALSE(arrived);
    runSeconds(1);
    EXPECT_EQ(loggedInUser()->inventory->selectedUserLocation->locationId, "location_1");
    takeErrors(); // the download given up
}

} // namespace
} // namespace tidelark
