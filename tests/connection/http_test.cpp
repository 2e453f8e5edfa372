/*
 * Tests the two users of plain HTTP against a fake client that replays prepared answers and
 * records what was sent. The configuration fetch is judged by how often it asks, how long it waits
 * and what it falls back to. The request service is judged by the exact request it builds and by
 * the error it makes of each bad answer. Answers are set before the call that uses them, and time
 * passes only as the test runs it.
 */
#include "connection/config/runtime_config_service.h"
#include "connection/http/request_service.h"
#include "engine/async/combinators.h"
#include "tests/connection/connection_rig.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using enum RequestErrorCode;
using testing::HasSubstr;

struct RuntimeConfigFetch : CoreTest {
    FakeHttpClient& http = testPlatform.http;
    Ref<RuntimeConfigService> service = makeRef<RuntimeConfigService>(RuntimeConfigSetupData::forThisBuild());
};

// The 503 is served first and the 200 to the retry. After 1.9 seconds there is still one request;
// the next 0.3 seconds pass the two-second mark and bring the second.
TEST_F(RuntimeConfigFetch, IsSharedAndRetriedAfterTwoSeconds) {
    http.answer("/com.belvane.tidelarka/android/1.02.01.394623/conf.json", 503);
    http.answer("/com.belvane.tidelarka/android/1.02.01.394623/conf.json", 200,
                R"({"GameServerURL": "https://game.example", "inMaintenanceMode": true})");
    const auto fetch = service->fetchRuntimeConfig();
    // A call made while a fetch is under way gets the same promise and sends nothing.
    EXPECT_EQ(service->fetchRuntimeConfig(), fetch);
    runSeconds(1.9);
    EXPECT_EQ(http.requests.size(), 1u);
    EXPECT_FALSE(service->getCachedRuntimeConfig());
    EXPECT_EQ(await(fetch, 0.3)->gameServerURL, "https://game.example");
    EXPECT_TRUE(service->isInMaintenanceMode());
}

TEST_F(RuntimeConfigFetch, FallsBackAndTellsWhetherTheGameCanGoOn) {
    const struct {
        HttpResponse response;
        std::size_t requests;
        const char* error;
    } cases[] = {
        {{.status = 404}, 1, "NonFatalException: HTTP error 404"},
        {{.status = 503}, 3, "ConfigFetchException: HTTP error 503"},
        {{.outcome = HttpOutcome::TimedOut}, 3, "ConfigFetchException: Connect failed"},
        {{.status = 200, .body = "<html>"}, 1, "ConfigFetchException: Error parsing JSON"},
    };
    for (const auto& [response, requests, error] : cases) {
        // The requests add up over the cases, so each case counts only those made since this
        // point.
        const std::size_t before = http.requests.size();
        http.answer("conf.json", response);
        const auto fetch = service->fetchRuntimeConfig();
        // Long enough for both waits between the three tries.
        runSeconds(7);
        EXPECT_EQ(fetch.error().toString(), error);
        EXPECT_EQ(http.requests.size() - before, requests) << error;
        // After a failure the cached configuration is no longer empty but points to the platform's
        // own address.
        EXPECT_EQ(service->getCachedRuntimeConfig()->gameServerURL, platform().settings.configUrl);
    }
}

struct Requests : ConnectionRig {
    struct Version : IRequestServiceSetupData {
        std::string getClientVersion() const override { return "1.2.3"; }
    };
    using IdentityRequest = ServiceRequest<Ref<NetworkIdentity>>;

    // The path is there to be dropped: requests go to /api/who right under the host, as the URL
    // checked below shows.
    void addManagers() override { useServerAt("https://game.example/old/path"); }

    FakeHttpClient& http = testPlatform.http;
    Ref<RequestService> service = makeRef<RequestService>(makeRef<Version>());
};

TEST_F(Requests, PostJsonAndOpenTheEnvelope) {
    // A 304 that carries an envelope is accepted like a 200, whereas the table in the next test
    // has a 302 refused.
    http.answer("/api/who", 304, R"({"OOSCode": "NONE", "result": {"socialNetworkId": "APPLE"}})");
    const AuthCredentials credentials{SNID::FACEBOOK, "id", "token"};
    EXPECT_EQ(await(service->sendRequest(IdentityRequest("/api/who", toJson(credentials))))->socialNetworkId,
              SNID::APPLE);

    const HttpRequest& sent = http.requests.at(0);
    EXPECT_EQ(sent.url, "https://game.example/api/who");
    EXPECT_EQ(sent.method, HttpMethod::Post);
    EXPECT_EQ(sent.body, R"({"networkId":"FACEBOOK","networkUserId":"id","token":"token"})");
    EXPECT_EQ(sent.headers.get("Content-Type"), "application/json");
    EXPECT_EQ(sent.headers.get("client-version"), "1.2.3");
}

// Whatever goes wrong, the caller gets one error type, with the cause in its text. The code is
// UNKNOWN_ERROR unless the envelope holds an exception that names one, as the last row does with
// MAINTENANCE_MODE.
TEST_F(Requests, TurnEveryFailureIntoARequestException) {
    const struct {
        HttpResponse response;
        RequestErrorCode code;
        const char* text;
    } cases[] = {
        {{.outcome = HttpOutcome::Error}, UNKNOWN_ERROR, "Result: ConnectionError"},
        {{.status = 404}, UNKNOWN_ERROR, "Result: ProtocolError"},
        {{.status = 302}, UNKNOWN_ERROR, "Unexpected HTTP status code 302"},
        {{.status = 200}, UNKNOWN_ERROR, "No response received"},
        {{.status = 200, .body = R"({"result": 1})"}, UNKNOWN_ERROR, "JsonError"},
        {{.status = 200, .body = R"({"OOSCode": "FEATURE_DISABLED"})"},
         UNKNOWN_ERROR,
         "Invalid oosCode FEATURE_DISABLED"},
        {{.status = 200, .body = R"({"OOSCode": "UNKNOWN", "exception": {"errorCode": "MAINTENANCE_MODE"}})"},
         MAINTENANCE_MODE,
         "ServiceApiException"},
    };
    for (const auto& [response, code, text] : cases) {
        http.answer("/api/who", response);
        const Error error = await(outcomeOf(service->sendRequest(IdentityRequest("/api/who"))));
        ASSERT_TRUE(error.is<RequestException>()) << text;
        EXPECT_EQ(error.as<RequestException>()->errorCode, code);
        EXPECT_THAT(error.toString(), HasSubstr(text));
    }
}

} // namespace
} // namespace tidelark
