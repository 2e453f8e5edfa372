// tidelark-server: serves the game on this machine until it is interrupted.
#include "platform/launch_settings.h"
#include "platform/log.h"
#include "server/fronts/socket_server.h"
#include "server/game/account/network_links.h"
#include "server/game/prepared_player.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <random>

// Read by jemalloc, where the program is linked with it: what the server frees goes back to the system within a quarter
// of a second, from jemalloc's own thread, as the socket server hands back glibc's. Commands free what they copy as
// fast as they come, and within a second that came to some 8 kB for each player at play, held while they play.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the allocator reads it by this name.
const char* malloc_conf = "background_thread:true,dirty_decay_ms:250,muzzy_decay_ms:0";
}

using namespace tidelark;
using namespace tidelark::server;

namespace {

void serveUntilStopped(ServerOptions options, const ListenAddress& address) {
    // Blocked before the server's thread starts, so that they can only arrive here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto keyFile = options.dataFolder / STAND_IN_KEY_FILE;
    const SocketServer server(std::move(options), address);
    fmt::print("url {}\ncertificate {}\nfacebook-key {}\n", server.plainUrl(), server.certificateFile().string(),
               keyFile.string());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    ServerOptions options{.dataFolder = defaultDataFolder() / "server", .seed = std::random_device()()};
    ListenAddress address{.port = LaunchSettings::LOCAL_SERVER_PORT};
    Path playerFile;

    CLI::App app("Tidelark's local game server. Prints its address, its certificate's path and its stand-in Facebook "
                 "key's once it listens.");
    app.add_option("--port", address.port, "Port for plain and TLS connections; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--listen", address.host, "Address to listen on")->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Folder for the players and the certificate")
        ->capture_default_str();
    app.add_option("--content-dir", options.contentFolder, "Folder of the built content")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the game's luck (default: random)");
    app.add_option("--player", playerFile, "Prepared player that new accounts start as")->check(CLI::ExistingFile);
    app.add_flag("--debug-commands", options.debugCommands, "Let clients set their own wallet, level and the like");
    app.add_flag("--duel-tutorial", options.duelTutorial, "New players play the duel tutorial");
    app.add_option("--facebook-key", options.facebookStandInKey,
                   "The key of the desktop games' stand-in Facebook logins (default: the data folder's, made on the "
                   "first start)")
        ->check(CLI::Validator([](std::string& key) { return key.empty() ? "the key is empty" : ""; }, "KEY"));
    std::vector<std::string> limitSettings;
    app.add_option("--limit", limitSettings, "Sets one of the limits of docs/server.md, as NAME=VALUE");
    CLI11_PARSE(app, argc, argv);
    for (const auto& setting : limitSettings) {
        if (const auto wrong = setLimit(options.limits, setting); !wrong.empty()) {
            logError("{}", wrong);
            return 2;
        }
    }

    try {
        if (!playerFile.empty()) options.preparedPlayer = loadPreparedPlayer(playerFile);
        serveUntilStopped(std::move(options), address);
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return 1;
    }
}
