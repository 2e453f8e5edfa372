// WebSocket connections that carry text. Used from the main thread; callbacks run only inside pump().
#pragma once

#include "platform/net/http_headers.h"

#include <functional>
#include <memory>

namespace tidelark {

struct WebSocketRequest {
    /// "ws://" or "wss://".
    std::string url;
    HttpHeaders headers;
    double pingIntervalSeconds = 2.5;
    /// The connection ends with an error when nothing, not even a pong, arrives for this long.
    double silenceTimeoutSeconds = 7.5;
};

/// A socket's last callback is either onClose or onError.
struct WebSocketCallbacks {
    std::function<void()> onOpen;
    std::function<void(std::string text)> onMessage;
    /// An orderly close, begun by either side.
    std::function<void(int code, std::string reason)> onClose;
    /// The socket could not be opened, was cut, or fell silent.
    std::function<void(std::string reason)> onError;
};

/// Destroying a socket closes it, and none of its callbacks runs afterwards. That is allowed inside one of them.
class WebSocket {
public:
    static constexpr int NORMAL_CLOSURE = 1000;

    virtual ~WebSocket() = default;
    /// True from onOpen until close(), onClose or onError.
    virtual bool isOpen() const = 0;
    /// Sends one text frame. Dropped unless the socket is open.
    virtual void send(std::string text) = 0;
    virtual void close() = 0;
};

class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;
    virtual std::unique_ptr<WebSocket> open(WebSocketRequest request, WebSocketCallbacks callbacks) = 0;
    virtual void pump() = 0;
};

} // namespace tidelark
