#include "connection/http/request_service.h"

#include "connection/config/build_info.h"
#include "connection/config/runtime_config.h"
#include "connection/http/send_http.h"
#include "connection/request_exception.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "platform/log.h"
#include "platform/net/url.h"

namespace tidelark {
namespace {

constexpr const char* DEFAULT_CONTENT_TYPE = "application/json";
constexpr double Request_Timeout = 30;

void requireAnswer(const HttpResponse& response, const std::string& url) {
    const bool arrived = response.outcome == HttpOutcome::Finished;
    if (arrived && response.status < 400) return;
    throw Exception(fmt::format(
        "RequestService:- Failed EngineWebRequest. Result: {}; Error: {} and url: {}",
        arrived ? "ProtocolError" : "ConnectionError",
        arrived ? fmt::format("HTTP {} {}", response.status, response.statusMessage) : response.error, url));
}

void requireBody(const HttpResponse& response, const std::string& url) {
    if (!response.succeeded() && response.status != 304)
        throw RequestException(fmt::format("Unexpected HTTP status code {}; Result: Success", response.status));
    if (response.body.empty())
        throw RequestException(
            fmt::format("No response received: responseCode = {}; result = Success; Uri is {}", response.status, url));
}

} // namespace

HttpRequest RequestService::build(const Request& request) const {
    const auto config = getService<RuntimeConfigServiceApi>()->getCachedRuntimeConfig();
    if (!config) throw InvalidOperation("Runtime config is null!");

    HttpRequest built{.url = resolveUrl(config->gameServerURL, request.path),
                      .connectTimeoutSeconds = Request_Timeout,
                      .timeoutSeconds = Request_Timeout};
    if (request.requestPayload) {
        built.method = HttpMethod::Post;
        built.body = request.requestPayload->toString();
        built.headers.set("Content-Type", DEFAULT_CONTENT_TYPE);
    }
    built.headers.set("Accept", DEFAULT_CONTENT_TYPE);
    built.headers.set("client-version", _setupData->getClientVersion());
    built.headers.set("client-os", BuildInfo::clientOs);
    return built;
}

Task<std::string> RequestService::fetchBody(Request request) {
    try {
        const HttpRequest built = build(request);
        const Instant start = TimeUtil::now();
        HttpResponse response = co_await sendHttp(built);
        requireAnswer(response, built.url);
        logInfo("RequestService request {} finished in {} ms", built.url,
                (TimeUtil::now() - start).totalMilliseconds());
        requireBody(response, built.url);
        co_return std::move(response.body);
    } catch (const std::exception&) {
        asRequestFailure(Error::current()).rethrow();
    }
}

} // namespace tidelark
