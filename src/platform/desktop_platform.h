// The platform of a real run: the machine's clock and real sockets.
#pragma once

#include "platform/net/system_network.h"
#include "platform/platform.h"

namespace tidelark {

/// Installed for as long as it exists.
class DesktopPlatform {
public:
    explicit DesktopPlatform(const LaunchSettings& settings)
        : _http(makeSystemHttpClient(settings.caFile)),
          _sockets(makeSystemWebSocketClient(settings.caFile)),
          _platform(settings, _clock, *_http, *_sockets) {}

private:
    RealClock _clock;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<WebSocketClient> _sockets;
    Platform _platform;
};

} // namespace tidelark
