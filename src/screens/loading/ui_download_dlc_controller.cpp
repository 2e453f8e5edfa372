/*
 * Downloads a location's missing bundles behind a modal and lets the caller wait for the outcome.
 * One promise in the setup data ties the two together: the caller awaits it, the download settles
 * it, and its settling closes the screen.
 */
#include "screens/loading/ui_download_dlc_controller.h"

#include "assets/asset_manager.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "gameplay/data/game_asset_manager.h"
#include "screens/common/widgets/download_assets_controller.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(UIDownloadDLCController, UISimpleSceneController) {
    FIELD(downloadAssetsController);
    NEEDS(assetManager);
}

Task<> UIDownloadDLCController::downloadLocationIfNeeded(GameAssetManager& assets, const std::string& locationId) {
    auto bundles = assets.getDLCAssetsForLocation(locationId);
    if (!assets.downloadRequiredForAssets(bundles)) return Task<>::resolved();

    const auto download = makeRef<SetupData>();
    download->assets = std::move(bundles);
    // The task of showing the screen is let go. The caller waits for the download's promise
    // instead.
    SceneUtils::LoadSceneAsyncAndShow<UIDownloadDLCController>("ui_modalMenu_DownloadDLC", download).done();
    return download->downloadDonePromise;
}

Task<> UIDownloadDLCController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = ConvertSetupData<SetupData>(setupData);
    return UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIDownloadDLCController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    // The player may have closed the screen while it was still appearing, and no download may
    // start after that.
    if (!alive() || _dismissed) co_return;
    const auto done = loadData->downloadDonePromise;
    // After a failure the player has read of it, and nothing is left to wait for here.
    outcomeOf(done)
        .then(this,
              [this](const Error&) {
                  if (!_dismissed) Dismiss();
              })
        .done();
    // Asked again, as bundles may have arrived since the caller's check. With none missing the
    // promise resolves at once, which also closes the screen.
    const auto missing = assetManager->getBundlesToDownload(loadData->assets, true);
    if (missing.empty()) done.resolve();
    else downloadAssetsController->downloadBundles(missing, done, true);
}

Task<> UIDownloadDLCController::DismissAsync() {
    // The flag lets only the first dismissal through and tells ShowAsync to stop.
    if (std::exchange(_dismissed, true)) co_return;
    // At once, not when the screen is unloaded: a download that ended during the fade would still load the location.
    if (downloadAssetsController) downloadAssetsController->cancelExistingDownload();
    // When the screen closes itself after the download, the promise is already settled, hence the
    // try.
    if (loadData) loadData->downloadDonePromise.tryReject(NonFatalException("Download Ignored"));
    co_await UISimpleSceneController::DismissAsync();
}

} // namespace tidelark
