// Everything outside the process that a run of the game touches, reached with platform().
#pragma once

#include "platform/clock.h"
#include "platform/launch_settings.h"
#include "platform/phone/phone.h"
#include "platform/preferences.h"

namespace tidelark {

class HttpClient;
class WebSocketClient;

/// Is the installed platform for as long as it exists. The clock and the two clients must outlive it.
class Platform {
public:
    Platform(LaunchSettings settings, Clock& clock, HttpClient& http, WebSocketClient& sockets);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static bool isInstalled();

    /// Runs the callbacks of everything that arrived. Called once a frame.
    void pumpNetwork();

private:
    /// Declared first, so that the other members can still reach the platform while they shut down.
    struct Installation {
        explicit Installation(Platform& platform);
        ~Installation();
        Platform* previous;
    } _installation{*this};

public:
    const LaunchSettings settings;
    Clock& clock;
    HttpClient& http;
    WebSocketClient& sockets;
    Preferences preferences;
    Phone phone;
};

/// Throws InvalidOperation when none is installed.
Platform& platform();

} // namespace tidelark
