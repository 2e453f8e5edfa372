/*
 * Keeps the platform that platform() hands out and completes its launch settings. Construction
 * first installs the object, then completes the settings, which also creates the data folder, and
 * then opens the preferences inside that folder.
 */
#include "platform/platform.h"

#include "platform/errors.h"
#include "platform/net/http_client.h"
#include "platform/net/web_socket.h"

namespace tidelark {

// One pointer for each thread: code on a thread that installed nothing finds no platform.
static thread_local Platform* installed = nullptr;

static LaunchSettings completed(LaunchSettings settings) {
    if (settings.dataFolder.empty()) settings.dataFolder = defaultDataFolder();
    while (settings.configUrl.ends_with('/')) settings.configUrl.pop_back();
    while (settings.contentUrl.ends_with('/')) settings.contentUrl.pop_back();
    // Trailing slashes are gone by now, so a config URL of "base/" gives "base/content".
    if (settings.contentUrl.empty()) settings.contentUrl = settings.configUrl + "/content";
    std::filesystem::create_directories(settings.dataFolder);
    return settings;
}

// Remembering the previous platform lets installations nest, provided they end in reverse order.
Platform::Installation::Installation(Platform& platform) : previous(std::exchange(installed, &platform)) {}

Platform::Installation::~Installation() {
    installed = previous;
}

Platform::Platform(LaunchSettings settings, Clock& clock, HttpClient& http, WebSocketClient& sockets)
    : settings(completed(std::move(settings))),
      clock(clock),
      http(http),
      sockets(sockets),
      preferences(this->settings.dataFolder / "preferences") {}

bool Platform::isInstalled() {
    return installed != nullptr;
}

void Platform::pumpNetwork() {
    http.pump();
    sockets.pump();
}

Platform& platform() {
    if (!installed) throw InvalidOperation("No platform is installed");
    return *installed;
}

Preferences& preferences() {
    return platform().preferences;
}

Phone& currentPhone() {
    return platform().phone;
}

} // namespace tidelark
