// tidelark: the game in a window.
#include "app/command_line.h"
#include "engine/application/application.h"
#include "platform/desktop_platform.h"

using namespace tidelark;

int main(int argc, char** argv) {
    CLI::App commandLine("Tidelark, an online fishing game.");
    LaunchOptions options;
    addLaunchOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (options.settings.dataFolder.empty()) options.settings.dataFolder = defaultDataFolder();
        const DesktopPlatform desktop(options.settings);
        Application application({.display = Display::Window, .size = options.size, .workers = WorkerMode::Threads});
        application.start(bootSceneName);
        application.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
