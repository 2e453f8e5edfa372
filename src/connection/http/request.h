// The plain HTTP calls to the game server. Each is a small class that names its path, payload and result:
//
//     struct UpgradeTokenRequest : ServiceRequest<Ref<AuthCredentials>> {
//         explicit UpgradeTokenRequest(const AuthCredentials& credentials)
//             : ServiceRequest("/api/auth/upgradeToken", toJson(credentials)) {}
//     };
//     const auto upgraded = co_await getService<RequestServiceApi>()->sendRequest(UpgradeTokenRequest(credentials));
#pragma once

#include "engine/async/promise.h"
#include "engine/json/serializer.h"

namespace tidelark {

struct Request {
    /// A GET. The path is resolved against the game server's address.
    explicit Request(std::string path) : path(std::move(path)) {}
    /// A POST.
    Request(std::string path, Json requestPayload) : path(std::move(path)), requestPayload(std::move(requestPayload)) {}

    std::string path;
    std::optional<Json> requestPayload;
};

/// The "result" of the server's envelope. Throws the RequestException that the envelope reports, if any.
Json openServiceResponse(std::string_view text);

/// A request whose answer comes in the server's envelope.
template <class T>
struct ServiceRequest : Request {
    using Request::Request;

    static T parseResponse(std::string_view text) {
        const Json result = openServiceResponse(text);
        return result.isNull() ? T() : fromJson<T>(result);
    }
};

class RequestServiceApi : public Object {
public:
    /// One attempt. Rejects with a RequestException, which reaches nobody but the caller.
    template <std::derived_from<Request> Call>
    auto sendRequest(const Call& request) {
        return fetchBody(request).then(noOwner, [](const std::string& body) {
            try {
                return Call::parseResponse(body);
            } catch (const std::exception&) {
                asRequestFailure(Error::current()).rethrow();
            }
        });
    }

protected:
    virtual Task<std::string> fetchBody(Request request) = 0;
    /// Logs and wraps what is neither a RequestException nor non-fatal.
    static Error asRequestFailure(const Error& error);
};

} // namespace tidelark
