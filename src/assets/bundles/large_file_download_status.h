// One bundle's download, from the queue to its end.
#pragma once

#include "assets/asset_paths.h"
#include "engine/async/promise.h"
#include "engine/time/instant.h"
#include "platform/files.h"

namespace tidelark {

/// A download was aborted without being paused or cancelled.
struct DownloadAbortedException : Exception {
    using Exception::Exception;
};

struct LargeFileDownloadStatus {
    using CompleteCallback = Action<Ref<LargeFileDownloadStatus>>;

    std::string url;
    Path destination;
    std::int64_t sizeFromManifest = 0;
    /// Called whenever a whole response has arrived, good or bad.
    CompleteCallback downloadCompleteCallback;

    /// Stays pending when the download is cancelled.
    Promise<> promise;
    std::string status = "Starting Routine";
    /// Paused or cancelled: the abort of its request is no failure.
    bool cancelled = false;
    int retryCount = 0;
    /// Received by the present request, and written to the temporary file.
    std::int64_t currentlyDownloadedBytes = 0;
    std::int64_t currentlyProcessedBytes = 0;
    Instant startTime;
    Instant endTime;

    /// The request in flight; zero for none.
    std::uint64_t request = 0;
    /// Tells the callbacks of the present request from those of one that was given up.
    int attempt = 0;
    /// On the monotonic clock, while a failed request waits to be sent again.
    std::optional<double> resendTime;

    std::string shortName() const { return destination.filename(); }
    Path temporaryFile() const { return Path(destination) += ".tmp"; }
    /// By the whole name: two subfolders may each hold a bundle of one short name.
    bool fileMatches(std::string_view bundle) const {
        return destination == AssetPaths::findDownloadedBundlePath(bundle);
    }

    /// In seconds; -1 until every byte has arrived.
    float getTotalDownloadTime() const {
        return currentlyDownloadedBytes == sizeFromManifest ? float((endTime - startTime).totalSeconds()) : -1;
    }

    void resetForPause() {
        status = "PAUSED";
        cancelled = true;
        retryCount = 0;
        currentlyDownloadedBytes = currentlyProcessedBytes = 0;
        request = 0;
        ++attempt;
        resendTime.reset();
    }
};

} // namespace tidelark
