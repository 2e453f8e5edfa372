/*
 * Plans, queues and starts bundle downloads, and ties each request to one promise for the whole
 * batch. A bundle's status moves from _downloadQueue to _downloadsInProgress, and _downloadsDone
 * lists what is known to be present; statusForBundle searches all three, so that a second request
 * joins a download instead of repeating it. Requests only fill the queue: transfers start in
 * updateDownloads, which must therefore run regularly. Pausing puts running transfers back into
 * the queue, while cancelling drops them and leaves their promises unsettled.
 */
#include "assets/bundles/bundle_downloads.h"

#include "assets/asset_paths.h"
#include "assets/asset_settings.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "platform/net/http_client.h"
#include "platform/phone/device.h"
#include "platform/platform.h"
#include "platform/sleep.h"

namespace tidelark {

namespace {

constexpr double blockingPollSeconds = 0.01;

// The returned test holds only a view of the name, so it must be used while the caller's string
// still exists.
auto isOf(std::string_view bundle) {
    return [bundle](const BundleDownloads::Status& status) { return status->fileMatches(bundle); };
}

bool isOnDisk(std::string_view bundle) {
    const auto file = AssetPaths::findDownloadedBundlePath(bundle);
    // A name without a path counts as absent. It is then planned like any missing bundle, and
    // downloadBundles refuses it.
    return file && exists(*file);
}

} // namespace

BundleDownloads::BundleDownloads(std::string logName, Callback<Ref<BundleManifest>()> loadedManifest)
    : _logName(std::move(logName)), _loadedManifest(std::move(loadedManifest)) {}

BundleNames BundleDownloads::getBundlesToDownload(const AssetList& assets, bool checkIfExists) {
    if (!AssetSettings::runningFromDLC) return {};
    BundleNames missing;
    for (const auto& asset : assets) {
        for (const auto& bundle : _loadedManifest()->getDependenciesForAssetPath(asset)) {
            // Assets often share bundles, and each is listed once. If one asset needs x and y,
            // another needs y and z, and x is already done, the result is y, z.
            if (downloadedAlreadyThisSession(bundle) || contains(missing, bundle)) continue;
            // A bundle found on disk is noted as done, which spares later calls the look at the
            // file system. One that is queued or running is listed without that look, so that the
            // caller joins its download.
            if (checkIfExists && !downloadingAlready(bundle) && isOnDisk(bundle)) setBundleAlreadyDownloaded(bundle);
            else missing.push_back(bundle);
        }
    }
    return missing;
}

std::int64_t BundleDownloads::getSizesOfBundles(const BundleNames& bundles) const {
    std::int64_t total = 0;
    for (const auto& bundle : bundles) total += _loadedManifest()->getBundleSize(bundle);
    return total;
}

BundleDownloads::Status BundleDownloads::statusForBundle(std::string_view bundle) const {
    if (const auto done = firstOrDefault(_downloadsDone, isOf(bundle))) return done;
    // A cancelled download that is only waiting for its abort will never settle, so nobody may join it.
    for (const auto& running : _downloadsInProgress)
        if (running->fileMatches(bundle) && !running->cancelled) return running;
    return firstOrDefault(_downloadQueue, isOf(bundle));
}

bool BundleDownloads::downloadedAlreadyThisSession(std::string_view bundle) const {
    return std::ranges::any_of(_downloadsDone, isOf(bundle));
}

void BundleDownloads::setBundleAlreadyDownloaded(std::string_view bundle) {
    // The promise is already resolved, so a batch that includes this bundle does not wait for it.
    // The name must have a path, which the caller has established by finding the file.
    _downloadsDone.push_back(makeRef<LargeFileDownloadStatus>(LargeFileDownloadStatus{
        .destination = AssetPaths::getDownloadedBundlePath(bundle), .promise = Promise<>::resolved()}));
}

void BundleDownloads::deleteBundle(std::string_view bundle) {
    const auto file = AssetPaths::findDownloadedBundlePath(bundle);
    if (!file) return;
    removeFile(*file);
    // While the done entry stood, getBundlesToDownload would go on skipping the bundle even though
    // its file is gone.
    std::erase_if(_downloadsDone, isOf(bundle));
}

BundleDownloads::Batch BundleDownloads::downloadBundlesForAssets(const AssetList& assets) {
    if (!AssetSettings::runningFromDLC) return Batch::resolved("Nothing to download as we arent configured for DLC");
    try {
        const auto bundles = getBundlesToDownload(assets, true);
        if (bundles.empty()) return Batch::resolved("Nothing to download as we already have all requested");
        return downloadBundles(bundles);
    } catch (const std::exception&) {
        // Planning can throw, and the caller gets that as a rejected batch, the same way as a
        // failed transfer.
        return Batch::rejected(Error::current());
    }
}

BundleDownloads::Batch BundleDownloads::downloadLatestBundles(const std::vector<std::string>& bundlePrefixes) {
    auto bundles = _loadedManifest()->bundleNames();
    // Keeps names that begin with at least one prefix. An empty list of prefixes matches nothing,
    // so nothing is downloaded. The comparison is case-sensitive, and the manifest's names are in
    // lower case.
    std::erase_if(bundles, [&](const std::string& name) {
        return std::ranges::none_of(bundlePrefixes, [&](const auto& prefix) { return name.starts_with(prefix); });
    });
    return bundles.empty() ? Batch::resolved("None to download") : downloadBundles(bundles);
}

BundleDownloads::Batch BundleDownloads::downloadBundles(const BundleNames& bundles, const CompleteCallback& callback) {
    // Every name is checked before the first is queued, so a refused batch leaves the queue and
    // the last batch's figures as they were.
    for (const auto& bundle : bundles)
        if (!AssetPaths::findDownloadedBundlePath(bundle))
            return Batch::rejected(IoError(fmt::format("Refusing to download a bundle named '{}'", bundle)));

    const auto downloads = queueFirst(bundles, callback);
    _bytesDownloaded = 0;
    // The count covers downloads that were queued or joined; a bundle that download finds on disk
    // yields no promise and is not in it.
    _batch = {.numberOfBundlesDownloaded = int(downloads.size()),
              .totalBytesDownloaded = getSizesOfBundles(bundles),
              .downloadStartTime = TimeUtil::now()};
    keepScreenAwake();

    // The callback holds a copy of this promise, and settling that copy settles the one returned
    // here.
    const Batch batch;
    outcomeOf(whenAll(downloads))
        .then(this,
              [this, batch](const Error& error) {
                  if (error) {
                      // Cancelling comes before rejecting, so that a caller who starts a new batch
                      // on failure does not have it cancelled along with the old one.
                      cancelBundleDownloads();
                      batch.reject(error);
                  } else {
                      batch.resolve(finishBatch());
                  }
                  restoreSleepSetting();
              })
        .done();
    return batch;
}

/// Each goes to the front, last one first, so that they keep their order ahead of what was queued earlier.
std::vector<Promise<>> BundleDownloads::queueFirst(const BundleNames& bundles, const CompleteCallback& callback) {
    std::vector<Promise<>> downloads;
    for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
        // There are three cases: an unknown bundle gets a new download, a queued one moves to the
        // front, and a running or finished one is simply joined. Only a new download receives the
        // callback. With bundles a, b, c and a queue of c, x, the queue becomes a, b, c, x.
        auto status = statusForBundle(*bundle);
        if (!status) status = download(*bundle, callback);
        else if (std::erase(_downloadQueue, status)) _downloadQueue.push_front(status);
        if (status) downloads.push_back(status->promise);
    }
    return downloads;
}

BundleDownloads::Status BundleDownloads::download(const std::string& bundle, const CompleteCallback& callback) {
    // Null tells queueFirst that there is nothing to wait for.
    if (isOnDisk(bundle)) return nullptr;
    const auto status = makeRef<LargeFileDownloadStatus>(AssetPaths::createBundleUrl(bundle),
                                                         AssetPaths::getDownloadedBundlePath(bundle),
                                                         _loadedManifest()->getBundleSize(bundle), callback);
    _downloadQueue.push_front(status);
    return status;
}

std::string BundleDownloads::finishBatch() {
    _batch.downloadCompleteTime = TimeUtil::now();
    _batch.secondsRequiredToDownload = (_batch.downloadCompleteTime - _batch.downloadStartTime).totalSeconds();
    return fmt::format("All Done - downloaded {} bundles", _batch.numberOfBundlesDownloaded);
}

bool BundleDownloads::downloadBundlesForAssetsBlocking(const AssetList& assets) {
    const auto batch = downloadBundlesForAssets(assets);
    // Cancelled downloads never settle, and nobody can resume paused ones while the game stands still.
    for (const int timesCancelled = _timesCancelled;
         batch.isPending() && timesCancelled == _timesCancelled && downloadsPaused == 0;) {
        // The game's frames do not run during this loop, so it must itself pump the network and
        // start queued transfers.
        sleepFor(blockingPollSeconds);
        platform().http.pump();
        updateDownloads();
    }
    // A batch still pending because of a cancellation or a pause counts as failed too.
    return !batch.isResolved();
}

void BundleDownloads::updateDownloads() {
    resendWhenDue();
    // A cancelled batch never settles, so its callback cannot restore the sleep setting; this call
    // does it once nothing is active.
    restoreSleepSetting();
    // At most one transfer starts per call: with five bundles queued and a limit of three, three
    // calls start three, and the fourth waits for room. Cancelled transfers take up room until
    // their abort removes them.
    const bool hasRoom = std::ssize(_downloadsInProgress) < AssetSettings::MAX_CONCURRENT_BUNDLES;
    if (_downloadQueue.empty() || !hasRoom || downloadsPaused > 0) return;

    const auto status = _downloadQueue.front();
    _downloadQueue.pop_front();
    status->cancelled = false;
    _downloadsInProgress.push_back(status);
    doLargeFileDownload(status);
}

int BundleDownloads::pauseAllDownloads() {
    // The list is emptied before any abort, so the loop runs over its own copy. With a and b
    // running and c queued, the queue becomes b, a, c. Cancelled transfers are dropped, not queued
    // again.
    for (const auto& status : std::exchange(_downloadsInProgress, {})) {
        if (status->cancelled) continue;
        if (status->request) platform().http.abort(status->request);
        status->resetForPause();
        _downloadQueue.push_front(status);
    }
    return ++downloadsPaused;
}

int BundleDownloads::resumeAllDownloads(bool force) {
    // The depth never falls below zero, so a surplus resume does not offset a later pause. After
    // two pauses, transfers start again only at the second resume, or at once with force.
    return downloadsPaused = force ? 0 : std::max(downloadsPaused - 1, 0);
}

bool BundleDownloads::cancelBundleDownloads() {
    // Lets downloadBundlesForAssetsBlocking notice the cancellation, since its batch would stay
    // pending forever.
    ++_timesCancelled;
    _downloadQueue.clear();
    for (const auto& status : _downloadsInProgress) {
        // Set before the abort, so that whatever handles the end of the request already sees it as
        // cancelled.
        status->cancelled = true;
        if (status->request) platform().http.abort(status->request);
    }
    // One that waits to be sent again has no request whose abort would remove it.
    std::erase_if(_downloadsInProgress, [](const Status& status) { return !status->request; });
    return !_downloadsInProgress.empty();
}

void BundleDownloads::shutDown() {
    cancelBundleDownloads();
    // Aborted transfers may still be listed here. They would count as active and keep the next
    // call from restoring the sleep setting.
    _downloadsInProgress.clear();
    restoreSleepSetting();
    markDestroyed();
}

void BundleDownloads::keepScreenAwake() {
    auto& device = phone<Device>();
    // With a batch already running, the setting is this one; saving it as the original would leave
    // the screen awake for good.
    if (device.sleepTimeout() == Device::NEVER_SLEEP) return;
    _origSleepSetting = device.sleepTimeout();
    device.setSleepTimeout(Device::NEVER_SLEEP);
}

void BundleDownloads::restoreSleepSetting() {
    // Taking the saved value out makes the restore happen once, so later calls do not overwrite a
    // setting changed since.
    if (_origSleepSetting && !downloadsActive())
        phone<Device>().setSleepTimeout(*std::exchange(_origSleepSetting, std::nullopt));
}

} // namespace tidelark
