// The clients that use real sockets. Over TLS both verify the peer's certificate and its host name, trusting the
// system's authorities and those in `caFile` (PEM; may be empty).
#pragma once

#include "platform/files.h"
#include "platform/net/http_client.h"
#include "platform/net/web_socket.h"

namespace tidelark {

std::unique_ptr<HttpClient> makeSystemHttpClient(const Path& caFile = {});
std::unique_ptr<WebSocketClient> makeSystemWebSocketClient(const Path& caFile = {});

} // namespace tidelark
