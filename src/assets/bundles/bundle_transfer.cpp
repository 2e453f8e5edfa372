// The half of BundleDownloads that moves one file from the content host to the device.
#include "assets/asset_settings.h"
#include "assets/bundles/bundle_downloads.h"
#include "core/time/time_util.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/platform.h"

namespace tidelark {

namespace {

constexpr double resendDelaySeconds = 4;
constexpr int maxWrongSizeRetries = 3;

std::string statusCodeOf(const HttpResponse& response) {
    return response.status ? std::to_string(response.status) : "";
}

} // namespace

// Starts from nothing. Only a resend from resendWhenDue() continues a partial file, since it keeps
// the counters that are cleared here.
void BundleDownloads::doLargeFileDownload(const Status& status) {
    if (exists(status->destination)) return succeed(status);
    // Fragments are appended, so 400 bytes left by an earlier run would turn a file of 1000 into
    // one of 1400 and fail the size check.
    removeFile(status->temporaryFile());
    status->currentlyProcessedBytes = status->currentlyDownloadedBytes = 0;
    status->startTime = TimeUtil::now();
    sendRequest(status);
}

void BundleDownloads::sendRequest(const Status& status) {
    // Identity asks the server not to compress the body: the fragments must add up to the
    // manifest's size, and a range must count the same bytes as the temporary file.
    HttpRequest request{.url = status->url,
                        .headers = {{"Accept-Encoding", "identity"}},
                        .standstillSeconds = AssetSettings::downloadStandstillSeconds};
    // With 400 bytes in the temporary file the request asks for the rest from offset 400; with
    // none it asks for the whole file.
    if (status->currentlyProcessedBytes > 0) request.setRangeFrom(status->currentlyProcessedBytes);

    // Each request gets a number of its own, and its callbacks do nothing once status->attempt has
    // moved on or the BundleDownloads is gone. A late fragment of a request that was given up
    // would otherwise be appended to the present one's file.
    const auto whileCurrent = [self = Handle(this), status, attempt = ++status->attempt](auto handler) {
        return [=](const auto&... arguments) {
            if (self && status->attempt == attempt) ((*self.retain()).*handler)(status, arguments...);
        };
    };
    status->request = platform().http.send(
        std::move(request), {.onComplete = whileCurrent(&BundleDownloads::onLargeFileDownloadComplete),
                             .onProgress = whileCurrent(&BundleDownloads::onLargeFileDownloadProgress),
                             .onFragment = whileCurrent(&BundleDownloads::onLargeFileFragmentDownloaded)});
}

/// Polled rather than timed by frames, so that the delay also passes during a blocking download.
void BundleDownloads::resendWhenDue() {
    for (const auto& status : _downloadsInProgress) {
        if (!status->resendTime || platform().clock.monotonicSeconds() < *status->resendTime) continue;
        // Cleared before sending, or the next poll would send a second request for the same file.
        status->resendTime.reset();
        sendRequest(status);
    }
}

void BundleDownloads::onLargeFileDownloadProgress(const Status& status, std::int64_t progress, std::int64_t length) {
    // Progress that falls back means a new response has begun. Its length tells which kind: with
    // 400 of 1000 bytes on disk, 600 is the rest that was asked for, while 1000 is the whole file
    // again, and appending that to the old bytes would give 1400.
    if (progress < status->currentlyDownloadedBytes) {
        const bool startsOver = length == status->sizeFromManifest;
        logInfo("{}: OnProgress {} progress {} < currentlyDownloadedBytes = {} Bytes, length={}. {}", _logName,
                status->shortName(), progress, status->currentlyDownloadedBytes, length,
                startsOver ? "deleting tmp file as it is starting over" : "reconnected and continuing on");
        if (startsOver) {
            removeFile(status->temporaryFile());
            status->currentlyProcessedBytes = 0;
        }
    }
    countReceivedBytes(status, progress);
}

void BundleDownloads::onLargeFileFragmentDownloaded(const Status& status, std::string_view fragment) {
    status->status = "Processing";
    try {
        appendToFile(status->temporaryFile(), fragment);
        // Counted after the append, so that the number covers only bytes on disk; the next range
        // request starts from it.
        status->currentlyProcessedBytes += std::ssize(fragment);
    } catch (const std::exception& error) {
        platform().http.abort(std::exchange(status->request, 0));
        // Makes the aborted request's callbacks stale, so its completion cannot report this
        // download a second time.
        ++status->attempt;
        fail(status, fmt::format("Processing the request exception. {}  resp.StatusCode = ", error.what()));
    }
}

void BundleDownloads::onLargeFileDownloadComplete(const Status& status, const HttpResponse& response) {
    status->request = 0;
    if (status->cancelled) {
        std::erase(_downloadsInProgress, status);
        return;
    }
    try {
        handleOutcome(status, response);
    } catch (const std::exception& error) {
        fail(status, fmt::format("onLargeFileDownloadComplete() threw internal exception resp.StatusCode = {}. - {}",
                                 statusCodeOf(response), response.error.empty() ? error.what() : response.error));
    }
}

void BundleDownloads::handleOutcome(const Status& status, const HttpResponse& response) {
    switch (response.outcome) {
    // The callback follows a bad status or a wrong size too, when the download has already failed
    // or is back in the queue, so its call is no sign of success.
    case HttpOutcome::Finished: handleFinished(status, response); return status->downloadCompleteCallback(status);
    case HttpOutcome::Error: return handleRequestError(status, response);
    // Neither kind of timeout is sent again, unlike HttpOutcome::Error.
    case HttpOutcome::ConnectionTimedOut: return fail(status, "Connection Timed Out!");
    case HttpOutcome::TimedOut:
        return fail(status, "Processing the request Timed Out!  resp.StatusCode = " + statusCodeOf(response));
    case HttpOutcome::Aborted:
        status->status = "Request Aborted! resp.StatusCode = " + statusCodeOf(response);
        std::erase(_downloadsInProgress, status);
        status->promise.tryReject(DownloadAbortedException(status->status));
    }
}

void BundleDownloads::handleFinished(const Status& status, const HttpResponse& response) {
    status->endTime = TimeUtil::now();
    if (!response.succeeded())
        return fail(status, fmt::format("Request to download {} finished Successfully, but the server sent an error. "
                                        "Status Code: {}-{}",
                                        status->url, response.status, response.statusMessage));
    status->status = "Streaming finished!";
    try {
        keepDownloadedFile(status);
    } catch (const std::exception&) {
        return handleUnusableFile(status, Error::current());
    }
    if (status->retryCount > 0)
        logInfo("{}: {} successfully downloaded after {} retries", _logName, status->destination.string(),
                status->retryCount);
    // Sets the count to the full size even if the last progress report fell short;
    // getTotalDownloadTime() returns -1 until the two are equal.
    countReceivedBytes(status, status->sizeFromManifest);
    succeed(status);
}

/// The size is checked before the move: a file under its final name is trusted from then on.
void BundleDownloads::keepDownloadedFile(const Status& status) {
    // Throws when there is no temporary file, which handleFinished() treats like a wrong size.
    const auto length = std::int64_t(file_size(status->temporaryFile()));
    if (length != status->sizeFromManifest)
        throw IoError(
            fmt::format("{}: error downloading dlc . sizes dont match for {}. got {} expected {} retryCount={}",
                        _logName, status->destination.string(), length, status->sizeFromManifest, status->retryCount));
    std::filesystem::rename(status->temporaryFile(), status->destination);
}

void BundleDownloads::handleUnusableFile(const Status& status, const Error& error) {
    logError("{}: {}", _logName, error.toString());
    removeFile(status->temporaryFile());
    countReceivedBytes(status, 0);
    std::erase(_downloadsInProgress, status);
    // retryCount is shared with handleRequestError(): after three failed requests that were sent
    // again, the first wrong size is already number four and rejects the promise. Without them,
    // three wrong sizes each start the file over and the fourth rejects.
    if (++status->retryCount <= maxWrongSizeRetries) return _downloadQueue.push_front(status);

    status->status = error.message();
    logError("{}: download status error: {}", _logName, status->status);
    status->promise.tryReject(Exception(status->status));
}

void BundleDownloads::handleRequestError(const Status& status, const HttpResponse& response) {
    if (++status->retryCount > AssetSettings::maxDLCRetries)
        return fail(status,
                    fmt::format("Request Finished with Error! resp.StatusCode = {}. - {}", statusCodeOf(response),
                                response.error.empty() ? "No Exception" : response.error));

    logError("{}: Request Finished with Error! - {} status.retryCount {} processed {} bytes so far. Will retry in a "
             "few seconds. response msg: ",
             _logName, status->shortName(), status->retryCount, status->currentlyProcessedBytes);
    if (status->currentlyProcessedBytes > 0) {
        logError("{}: pick up where we left off - {} _bytesDownloaded={} currentlyProcessedBytes={} "
                 "currentlyDownloadedBytes={}",
                 _logName, status->shortName(), _bytesDownloaded, status->currentlyProcessedBytes,
                 status->currentlyDownloadedBytes);
        // Drops bytes that were reported but never written: with 700 received and 640 on disk, the
        // total falls by 60.
        countReceivedBytes(status, status->currentlyProcessedBytes);
    } else {
        removeFile(status->temporaryFile());
    }
    // The download stays in _downloadsInProgress meanwhile, which is where resendWhenDue() looks
    // for it.
    status->resendTime = platform().clock.monotonicSeconds() + resendDelaySeconds;
}

void BundleDownloads::countReceivedBytes(const Status& status, std::int64_t received) {
    // Adds only the change since the last count: going from 300 to 450 adds 150, and going from
    // 300 to 0 takes 300 back.
    _bytesDownloaded += received - std::exchange(status->currentlyDownloadedBytes, received);
}

void BundleDownloads::succeed(const Status& status) {
    std::erase(_downloadsInProgress, status);
    _downloadsDone.push_back(status);
    status->promise.tryResolve();
}

// The temporary file stays; doLargeFileDownload() removes it if the download is started again.
void BundleDownloads::fail(const Status& status, std::string reason) {
    status->status = std::move(reason);
    logError("{}: {}", _logName, status->status);
    std::erase(_downloadsInProgress, status);
    status->promise.tryReject(Exception(status->status));
}

} // namespace tidelark
