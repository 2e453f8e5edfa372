// A platform for one test: its own data folder, a manual clock and a scripted network.
#pragma once

#include "platform/platform.h"
#include "tests/support/fake_network.h"

namespace tidelark {

/// Declare it before the Runtime, so that it outlives everything in the game.
struct TestPlatform {
    TemporaryFolder folder;
    ManualClock clock;
    FakeHttpClient http;
    FakeWebSocketClient sockets;
    Platform installed{{.dataFolder = folder.path(), .language = "en"}, clock, http, sockets};
};

} // namespace tidelark
