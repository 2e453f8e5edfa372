// A tiny HTTP listener on the loopback address, for development aids. It answers one request per connection.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tidelark {

class HttpListener {
public:
    struct Request {
        std::string method;
        /// "/path?query"
        std::string target;
    };
    /// Called on the listener's thread. When it throws, the answer has no body.
    using Responder = std::function<std::string(const Request&)>;

    /// Port zero takes a free one. Throws IoError.
    explicit HttpListener(int port);
    ~HttpListener();

    int port() const;
    /// Returns at once, and answers until the listener is destroyed.
    void serve(Responder responder);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace tidelark
