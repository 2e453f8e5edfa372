// Decides which bundles the device lacks and fetches them, a few at a time, the latest request first. A transfer
// appends to a temporary file and resumes by range after an error; only a file of the manifest's size gets its name.
#pragma once

#include "assets/bundles/bundle_manifest.h"
#include "assets/bundles/large_file_download_status.h"

#include <deque>

namespace tidelark {

struct HttpResponse;

using AssetList = std::vector<std::string>;

/// The figures of the last batch.
struct AssetDownloadInfo {
    int numberOfBundlesDownloaded = 0;
    std::int64_t totalBytesDownloaded = 0;
    double secondsRequiredToDownload = 0;
    Instant downloadStartTime;
    Instant downloadCompleteTime;
};

class BundleDownloads : public Object {
public:
    using Status = Ref<LargeFileDownloadStatus>;
    using CompleteCallback = LargeFileDownloadStatus::CompleteCallback;
    /// Resolves with a summary. A failed download rejects its batch and cancels everything else.
    using Batch = Promise<std::string>;

    /// `logName` begins its log lines.
    BundleDownloads(std::string logName, Callback<Ref<BundleManifest>()> loadedManifest);

    /// Queued and running bundles are among them.
    BundleNames getBundlesToDownload(const AssetList& assets, bool checkIfExists);
    std::int64_t getSizesOfBundles(const BundleNames& bundles) const;
    Status statusForBundle(std::string_view bundle) const;
    bool downloadedAlreadyThisSession(std::string_view bundle) const;
    bool downloadingAlready(std::string_view bundle) const { return bool(statusForBundle(bundle)); }
    void setBundleAlreadyDownloaded(std::string_view bundle);
    /// Removes the bundle's file, so that it is planned and downloaded again.
    void deleteBundle(std::string_view bundle);

    Batch downloadBundlesForAssets(const AssetList& assets);
    Batch downloadBundles(const BundleNames& bundles, const CompleteCallback& downloadCompleteCallback = {});
    Batch downloadLatestBundles(const std::vector<std::string>& bundlePrefixes);
    Batch downloadAllBundles(const BundleManifest& manifest) { return downloadBundles(manifest.bundleNames()); }
    /// Holds up the game until they have arrived. True on failure.
    bool downloadBundlesForAssetsBlocking(const AssetList& assets);

    bool downloadsActive() const { return !_downloadsInProgress.empty() || !_downloadQueue.empty(); }
    /// Pauses nest; both give the depth. A paused download starts over.
    int pauseAllDownloads();
    int resumeAllDownloads(bool force);
    /// Leaves their promises pending. True while an aborted request has yet to end.
    bool cancelBundleDownloads();

    std::int64_t bytesDownloaded() const { return _bytesDownloaded; }
    const AssetDownloadInfo& getAssetDownloadInfo() const { return _batch; }

    /// Once a frame.
    void updateDownloads();
    /// No callback runs after this.
    void shutDown();

private:
    Status download(const std::string& bundle, const CompleteCallback& callback);
    std::vector<Promise<>> queueFirst(const BundleNames& bundles, const CompleteCallback& callback);
    std::string finishBatch();
    void keepScreenAwake();
    void restoreSleepSetting();

    // The transfer of one bundle.
    void doLargeFileDownload(const Status& status);
    void sendRequest(const Status& status);
    void resendWhenDue();
    void onLargeFileDownloadProgress(const Status& status, std::int64_t progress, std::int64_t length);
    void onLargeFileFragmentDownloaded(const Status& status, std::string_view fragment);
    void onLargeFileDownloadComplete(const Status& status, const HttpResponse& response);
    void handleOutcome(const Status& status, const HttpResponse& response);
    void handleFinished(const Status& status, const HttpResponse& response);
    void handleUnusableFile(const Status& status, const Error& error);
    void handleRequestError(const Status& status, const HttpResponse& response);
    void keepDownloadedFile(const Status& status);
    void countReceivedBytes(const Status& status, std::int64_t received);
    void succeed(const Status& status);
    void fail(const Status& status, std::string reason);

    std::string _logName;
    Callback<Ref<BundleManifest>()> _loadedManifest;

    std::deque<Status> _downloadQueue;
    std::vector<Status> _downloadsInProgress;
    /// Also those that were found on disk.
    std::vector<Status> _downloadsDone;
    int downloadsPaused = 0;
    int _timesCancelled = 0;

    AssetDownloadInfo _batch;
    std::int64_t _bytesDownloaded = 0;
    std::optional<int> _origSleepSetting;
};

} // namespace tidelark
