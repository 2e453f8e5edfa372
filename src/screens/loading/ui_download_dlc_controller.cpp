#include "screens/loading/ui_download_dlc_controller.h"

#include "assets/asset_manager.h"
#include "engine/describe/describe.h"
#include "screens/menu/download/download_assets_controller.h"

namespace tidelark {

DESCRIBE(UIDownloadDLCController, UISimpleSceneController) {
    FIELD(downloadAssetsController);
}

Task<> UIDownloadDLCController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = ConvertSetupData<SetupData>(setupData);
    return UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIDownloadDLCController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (!alive()) co_return;
    const auto done = loadData->downloadDonePromise;
    done.then(this, &UIDownloadDLCController::Dismiss).done();
    const auto missing = AssetManager::instance()->getBundlesToDownload(loadData->assets, true);
    if (missing.empty()) done.resolve();
    else downloadAssetsController->downloadBundles(missing, done, true);
}

} // namespace tidelark
