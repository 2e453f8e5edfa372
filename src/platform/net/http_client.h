// HTTP requests. Everything happens on the main thread, and callbacks run only inside pump().
#pragma once

#include "platform/net/http_headers.h"

#include <cstdint>
#include <functional>

namespace tidelark {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    std::string body;
    double connectTimeoutSeconds = 20;
    /// For the whole request. Zero is no limit.
    double timeoutSeconds = 0;
    /// A transfer that receives nothing for this long times out, however long it may take as a whole. Whole seconds.
    double standstillSeconds = 60;
    /// A body held in memory that grows past this ends the request as an Error. Bodies streamed through
    /// `HttpCallbacks::onFragment` have no limit here: whoever takes them knows the length to expect.
    std::size_t maxBodySize = 32 * 1024 * 1024;

    /// Asks for the bytes from `position` to the end.
    void setRangeFrom(std::int64_t position) { headers.set("Range", "bytes=" + std::to_string(position) + "-"); }
};

enum class HttpOutcome {
    /// A whole response arrived, whatever its status.
    Finished,
    /// No connection, a refused certificate, or a response that was cut short.
    Error,
    Aborted,
    ConnectionTimedOut,
    TimedOut,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Finished;
    /// Zero when no response began.
    int status = 0;
    std::string statusMessage;
    HttpHeaders headers;
    std::string body;
    /// What went wrong, unless Finished.
    std::string error;

    bool succeeded() const { return outcome == HttpOutcome::Finished && status >= 200 && status < 300; }
};

struct HttpCallbacks {
    static constexpr std::size_t MAX_FRAGMENT_SIZE = 256 * 1024;

    /// Called exactly once, last.
    std::function<void(const HttpResponse&)> onComplete;
    /// Body bytes of a 2xx response received so far, and the length it announced (0 for none). It is called with
    /// zero bytes when the response begins, and then before each fragment.
    std::function<void(std::int64_t received, std::int64_t length)> onProgress;
    /// When set, the body of a 2xx response comes through here and `HttpResponse::body` stays empty.
    std::function<void(std::string_view fragment)> onFragment;
};

using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Never returns 0. Nothing is cached; to send a request again, pass it again.
    virtual HttpRequestId send(HttpRequest request, HttpCallbacks callbacks) = 0;
    /// No more progress or fragments follow; a pump completes the request as Aborted. Ignores an ended request.
    virtual void abort(HttpRequestId request) = 0;
    virtual void abortAll() = 0;
    /// Moves the transfers on and runs their callbacks. A blocking loop may call it, even from inside a callback.
    virtual void pump() = 0;
};

} // namespace tidelark
