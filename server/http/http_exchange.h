// An HTTP request and its reply, free of any transport.
#pragma once

#include "platform/net/http_client.h"
#include "server/support/json.h"

namespace tidelark::server {

struct HttpCall {
    /// A larger body is answered 413, unread. Clients send small documents: credentials and identities.
    static constexpr std::size_t MAX_BODY_SIZE = 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    /// Scheme and host as the client addressed them: "https://localhost:8471".
    std::string origin;
    /// Path and query, still percent-encoded.
    std::string target;
    HttpHeaders headers;
    std::string body;
};

struct HttpReply {
    int status = 200;
    HttpHeaders headers;
    std::string body;
    /// The front drops the connection after this many bytes of the body.
    std::optional<std::size_t> cutAfter;
    /// The front sends nothing and keeps the connection open.
    bool stalled = false;

    static HttpReply json(const Json& document) {
        return {.headers = {{"Content-Type", "application/json"}}, .body = document.dump()};
    }
};

} // namespace tidelark::server
