/*
 * Runs a download as a coroutine while onUpdate polls the byte count for the bar. Starting one
 * first gives up the one before it, and each ends through finish or showErrorModal. Two things
 * tell an old run from the present one when it resumes: its promise, no longer pending once given
 * up, and its number, which shows whether the input lock is still its own.
 */
#include "screens/common/widgets/download_assets_controller.h"

#include "assets/asset_manager.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "engine/ui/controls/slider.h"
#include "ui_framework/dialogs/generic_popup.h"

namespace tidelark {

DESCRIBE(DownloadAssetsController, Component) {
    FIELDS(slider, lockSecondsAtMost, onDownloading, onDownloadingComplete, onDownloadCancelled, onDownloadFailed,
           onDownloadPercent);
    NEEDS(assetManager);
}

namespace {

constexpr const char* DOWNLOAD_BAR_LOCK = "DOWNLOAD_BAR_LOCK";
constexpr float glideSeconds = 0.2f;

} // namespace

void DownloadAssetsController::downloadAssets(const AssetList& assets, const Promise<>& downloadPromise,
                                              bool lockInput) {
    const auto missing = assetManager->getBundlesToDownload(assets, true);
    if (missing.empty()) downloadPromise.resolve();
    else downloadBundles(missing, downloadPromise, lockInput);
}

void DownloadAssetsController::downloadBundles(const BundleNames& bundlesToDownload, const Promise<>& downloadPromise,
                                               bool lockInput) {
    cancelExistingDownload();
    // Each run has a promise of its own, which the caller's follows. Cancelling settles this one,
    // and the old coroutine sees that when it resumes.
    const Promise<> done;
    downloadDonePromise = done;
    downloadPromise.follow(done);
    download(bundlesToDownload, done, lockInput).done();
}

// The bundles and the promise are taken by value, because the coroutine outlives the caller's
// references.
Task<> DownloadAssetsController::download(BundleNames bundles, Promise<> done, bool lockInput) {
    // If run 1 ends after run 2 has started, 1 no longer equals the counter's 2, and the lock
    // stays with run 2.
    const int number = ++_downloadsStarted;
    if (lockInput) _lock = InputLock(DOWNLOAD_BAR_LOCK);
    // At 0 the timer is off, and a lock lasts until the download ends or is given up.
    _lockSecondsLeft = lockInput ? lockSecondsAtMost : 0;
    downloadInProgress = true;
    onDownloadPercent(0);
    emptyBar();
    previousTotalBytesDownloaded = 0;
    _totalBytesToDownload = assetManager->getSizesOfBundles(bundles);
    onDownloading();

    // An outcome that converts to true is a failure.
    const bool failed = bool(co_await outcomeOf(assetManager->downloadBundles(bundles)));
    if (number == _downloadsStarted) _lock.release();
    // One given up, by its screen closing or by another download, has left the player, who must not hear of it.
    if (!done.isPending()) co_return;
    if (failed) showErrorModal(done).done();
    else finish(done).done();
}

Task<> DownloadAssetsController::finish(Promise<> done) {
    // Cleared before the last glide, or onUpdate could start another one and kill the glide
    // awaited below.
    downloadInProgress = false;
    onDownloadingComplete();
    onDownloadPercent(1);
    _glide.kill();
    if (slider && slider->value() < 1) co_await glideBar(1);
    // The run may have been cancelled during the glide, and its promise is then already settled.
    done.tryResolve();
}

Task<> DownloadAssetsController::showErrorModal(Promise<> done) {
    onDownloadFailed();
    GenericModalData dialog{.title = translate("common.alert"), .message = translate("system.fatal-dlc-message")};
    dialog.addButton("ok", translate("common.ok"));
    co_await GenericPopup::show(std::move(dialog));
    done.tryReject(NonFatalException("Failed to download asset bundles"));
}

void DownloadAssetsController::onUpdate() {
    if (_lockSecondsLeft > 0) {
        // Unscaled time keeps the limit independent of the game's time scale.
        _lockSecondsLeft -= Time::unscaledDeltaTime();
        if (_lockSecondsLeft <= 0) _lock.release();
    }
    // A total of 0 also stops here, before the division by it.
    if (!downloadInProgress || previousTotalBytesDownloaded >= _totalBytesToDownload) return;
    const int64_t bytes = assetManager->bytesDownloaded();
    if (bytes <= std::exchange(previousTotalBytesDownloaded, bytes)) return;
    // 30 of 120 bytes give 0.25. The cap holds the bar at 1 if more arrives than the sizes
    // promised.
    const float fraction = std::min(1.0f, float(bytes) / float(_totalBytesToDownload));
    if (slider) glideBar(fraction);
    onDownloadPercent(fraction);
}

void DownloadAssetsController::cancelExistingDownload() {
    // Taken out first, so that a second call finds nothing to cancel.
    const auto running = std::exchange(downloadDonePromise, std::nullopt);
    if (!running || !running->isPending()) return;
    // The lock and the flag are cleared before the rejection, so whoever hears of it finds no
    // download running.
    _lock.release();
    downloadInProgress = false;
    running->reject(NonFatalException("Download Ignored"));
    onDownloadCancelled();
}

void DownloadAssetsController::emptyBar() {
    _glide.kill();
    if (slider) slider->setValue(0);
}

Tween DownloadAssetsController::glideBar(float fraction) {
    // Two glides at once would both set the slider.
    _glide.kill();
    return _glide = tweenTo(slider, &Slider::value, &Slider::setValue, fraction, glideSeconds);
}

} // namespace tidelark
