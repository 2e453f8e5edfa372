// A development aid: answers every request under one local address with the text that a function returns.
#pragma once

#include "platform/net/http_listener.h"

#include <optional>

namespace tidelark {

class WebServer {
public:
    /// `prefix` is like "http://localhost:8080/ads/". `method` runs on another thread.
    WebServer(const std::string& prefix, HttpListener::Responder method);

    void Run();
    void Stop() { listener.reset(); }
    int port() const { return listener.value().port(); }

private:
    std::optional<HttpListener> listener;
    HttpListener::Responder responderMethod;
};

} // namespace tidelark
