// The fixture for the whole game, from its first scene, against the local server in this process.
#pragma once

#include "app/loading/ui_load_scene_controller.h"
#include "app/startup/game_startup_manager.h"
#include "platform/platform.h"
#include "server/fronts/in_process_server.h"
#include "server/game/offers/messages_of_the_day.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_platform.h"
#include "ui_framework/launch_options.h"

namespace tidelark {

class BootedGame : public EngineTest {
protected:
    // Each login would otherwise bring the messages of the day, which wait for a player to close them.
    BootedGame() : BootedGame(server::ServerOptions()) {}
    explicit BootedGame(server::ServerOptions options)
        : host(keepsWithoutAFight(std::move(options)), testPlatform.clock) {
        server::holdMessagesOfTheDay(true);
    }
    ~BootedGame() override { runtime.reset(); }
    void beforeFrame(double seconds) override { testPlatform.clock.advance(seconds); }

    static void launch() { Scenes::load(std::string(bootSceneName), LoadMode::Single); }

    [[nodiscard]] bool finishBoot() {
        return runUntil([] { return StartupManager::gameReady() && !findComponent<UILoadSceneController>(); }, 30);
    }

    void boot() {
        launch();
        ASSERT_TRUE(finishBoot());
    }

    TestPlatform testPlatform;
    /// The tests keep a fish as soon as it bites, with no fight to wait out; the server's refusal of such a keep
    /// is the server tests' to play.
    static server::ServerOptions keepsWithoutAFight(server::ServerOptions options) {
        options.limits.fightPercentBeforeKeep = 0;
        return options;
    }
    server::InProcessServer host{{}, testPlatform.clock};

private:
    std::unique_ptr<HttpClient> _http = host.makeHttpClient();
    std::unique_ptr<WebSocketClient> _sockets = host.makeWebSocketClient();
    Platform _platform{
        {.dataFolder = testPlatform.folder.path(), .language = "en"}, testPlatform.clock, *_http, *_sockets};
};

} // namespace tidelark
