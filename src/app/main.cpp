// tidelark: the game in a window.
#include "app/command_line.h"
#include "engine/application/application.h"
#include "platform/desktop_platform.h"
#include "platform/log.h"

using namespace tidelark;

// Reads the options, sets the log level and runs the boot scene until the application ends.
// CLI11_PARSE returns from main by itself on a parse error or a help request, so nothing below it
// runs then.
int main(int argc, char** argv) {
    CLI::App commandLine("Tidelark, an online fishing game.");
    LaunchOptions options;
    addLaunchOptions(commandLine, options);
    bool verbose = false;
    commandLine.add_flag("-v,--verbose", verbose, "Logs all that the game does, not only warnings and errors");
    CLI11_PARSE(commandLine, argc, argv);
    setConsoleLogLevel(verbose ? LogLevel::Debug : LogLevel::Warning);

    try {
        if (options.settings.dataFolder.empty()) options.settings.dataFolder = defaultDataFolder();
        // Declared before the application, so it outlives it: locals are destroyed in reverse
        // order.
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
