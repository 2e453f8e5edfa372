// Downloads the bundles that a screen or a picture needs, and shows the progress. It runs one download at a time.
#pragma once

#include "assets/bundles/bundle_downloads.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

class AssetManager;
class Slider;

class DownloadAssetsController : public Component {
public:
    Event<> onDownloading, onDownloadingComplete, onDownloadCancelled, onDownloadFailed;
    /// From 0 to 1.
    Event<float> onDownloadPercent;
    /// Optional.
    Handle<Slider> slider;
    /// Above 0, a download holds the input lock for at most this long, so that the screen's own way out can be
    /// used on a slow connection. The download goes on.
    float lockSecondsAtMost = 0;

    /// With nothing missing it resolves the promise at once, and a running download goes on.
    void downloadAssets(const AssetList& assets, const Promise<>& downloadPromise, bool lockInput);
    /// The promise resolves when the bar is full. It is rejected with a NonFatalException when the download is
    /// replaced or its screen closes, which leaves its end unheard of, or once the player has read that it failed.
    void downloadBundles(const BundleNames& bundlesToDownload, const Promise<>& downloadPromise, bool lockInput);

    /// Gives the running download up: its promise is rejected, its lock let go, and its end goes unheard of.
    void cancelExistingDownload();

    void onCreate() override { emptyBar(); }
    void onUpdate() override;
    void onDestroy() override {
        _glide.kill();
        cancelExistingDownload();
    }

private:
    Task<> download(BundleNames bundles, Promise<> done, bool lockInput);
    Task<> finish(Promise<> done);
    Task<> showErrorModal(Promise<> done);
    void emptyBar();
    Tween glideBar(float fraction);

    std::optional<Promise<>> downloadDonePromise;
    /// Held for the running download only, and let go with it: an old download that ends later leaves its
    /// successor's lock alone.
    InputLock _lock;
    float _lockSecondsLeft = 0;
    int _downloadsStarted = 0;
    bool downloadInProgress = false;
    int64_t previousTotalBytesDownloaded = 0;
    int64_t _totalBytesToDownload = 0;
    Tween _glide;
    DESCRIBED;
    Needs<AssetManager> assetManager;
};

} // namespace tidelark
