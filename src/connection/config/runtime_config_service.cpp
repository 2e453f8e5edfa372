/*
 * Downloads conf.json for this exact build and keeps the outcome as the cached configuration. A
 * fetch opens one shared promise, sends the request, and ends in handleSuccess or handleFailure;
 * the latter may start another attempt after a delay while callers still wait on the same promise.
 * The cache is filled before that promise settles, so a caller told of either outcome can already
 * read it, and after a failure it holds the fallback address.
 */
#include "connection/config/runtime_config_service.h"

#include "connection/config/build_info.h"
#include "connection/http/send_http.h"
#include "engine/async/waits.h"
#include "engine/json/serializer.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace tidelark {
namespace {

constexpr double TIMEOUT_SECONDS = 30;
constexpr float RETRY_DELAY_SECONDS = 2;

// Sorts failures by what a repeat could change: no connection and any 5xx may pass, so they are
// retried; a 404 (404 / 100 is 4) is not; a body that does not parse is fatal at once.
Ref<RuntimeConfig> readResponse(const HttpResponse& response) {
    if (response.outcome != HttpOutcome::Finished) throw ConfigFetchException("Connect failed", true, false);
    if (response.status != 200)
        throw ConfigFetchException(fmt::format("HTTP error {}", response.status), response.status / 100 == 5, false);
    try {
        return makeRef<RuntimeConfig>(fromJsonText<RuntimeConfig>(response.body));
    } catch (const JsonError& error) {
        logError("RuntimeConfigService: {}", error.what());
        throw ConfigFetchException("Error parsing JSON", false, true);
    }
}

} // namespace

RuntimeConfigSetupData RuntimeConfigSetupData::forThisBuild() {
    using namespace BuildInfo;
    const std::string& host = platform().settings.configUrl;
    // The launch address serves both as fallback server and as base of the document's URL. Minor
    // and patch are padded to two digits, so 1, 2, 3 gives "1.02.03".
    return {host, host, BuildInfo::bundleName, fmt::format("{}.{:02}.{:02}", majorVersion, minorVersion, patchVersion),
            BuildInfo::buildNumber};
}

Task<Ref<RuntimeConfig>> RuntimeConfigService::fetchRuntimeConfig() {
    if (_pendingLoad) return *_pendingLoad;
    logInfo("RuntimeConfigService: loadRuntimeConfig");
    // The local copy stays valid for the return even if the member has been emptied by then.
    const auto load = _pendingLoad.emplace();
    loadRuntimeConfig(0);
    return load;
}

void RuntimeConfigService::loadRuntimeConfig(int attempts) {
    requestRuntimeConfig()
        .then(this, &RuntimeConfigService::handleSuccess)
        .catch_(this, [this, attempts](const Error& error) { handleFailure(error, attempts); })
        .done();
}

Task<Ref<RuntimeConfig>> RuntimeConfigService::requestRuntimeConfig() const {
    const auto url = fmt::format("{}/{}/{}/{}.{}/conf.json", _setupData.runtimeConfigUrlBase, _setupData.bundleName,
                                 BuildInfo::clientOs, _setupData.generatedVersionString, _setupData.buildNumber);
    return sendHttp({.url = url,
                     .headers = {{"accept", "application/json"}},
                     .connectTimeoutSeconds = TIMEOUT_SECONDS,
                     .timeoutSeconds = TIMEOUT_SECONDS})
        .then(noOwner, readResponse);
}

// Both outcomes end the fetch before they tell the callers, who may start the next one at once.

void RuntimeConfigService::handleSuccess(const Ref<RuntimeConfig>& config) {
    logInfo("RuntimeConfigService: Boot Time Config Succeeded");
    _cachedConfig = config;
    std::exchange(_pendingLoad, std::nullopt)->resolve(config);
}

void RuntimeConfigService::handleFailure(const Error& error, int attempts) {
    const auto* failure = error.as<ConfigFetchException>();
    // attempts counts from 0, so with MAX_RETRIES at 2 the requests run as attempts 0, 1 and 2,
    // three in all. An error of another type leaves failure null and is not retried.
    if (failure && failure->retry && attempts < MAX_RETRIES) {
        logInfo("RuntimeConfigService: Retrying runtime info request: # {} {}", attempts, error.message());
        realDelay(RETRY_DELAY_SECONDS)
            .then(this,
                  [this, attempts] {
                      if (!_destroyed) loadRuntimeConfig(attempts + 1);
                  })
            .done();
        return;
    }

    // Failing on the last attempt is fatal whatever the cause. A 404 on the first attempt is not,
    // so callers get a NonFatalException and can go on with the fallback.
    const bool fatal = attempts >= MAX_RETRIES || (failure && failure->fatal);
    logWarning("RuntimeConfigService: Failed to fetch runtime config: {} fatal {}", error.message(),
               fatal ? "True" : "False");
    logInfo("RuntimeConfigService: Boot Time Config Failed, Using BuildSettings values");
    _cachedConfig = makeRef<RuntimeConfig>(RuntimeConfig{.gameServerURL = _setupData.gameServerURL});
    std::exchange(_pendingLoad, std::nullopt)->reject(fatal ? error : NonFatalException(error.message()));
}

} // namespace tidelark
