// The command-line options behind LaunchOptions. Only a program's main file includes this: CLI11 is slow to compile.
#pragma once

#include "platform/errors.h"
#include "ui_framework/launch_options.h"

#include <CLI/CLI.hpp>

namespace tidelark {

inline void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    const auto withoutTrailingSlash = [](std::string url) { return url.erase(url.find_last_not_of('/') + 1); };
    const auto readSize = [&options](const std::string& text) {
        try {
            options.size = parseScreenSize(text);
        } catch (const InvalidArgument& error) {
            throw CLI::ValidationError("--size", error.what());
        }
    };

    LaunchSettings& settings = options.settings;
    commandLine.add_option("--data-dir", settings.dataFolder, "The folder for preferences and downloads");
    commandLine.add_option("--config-url", settings.configUrl, "The base address of conf.json")
        ->transform(withoutTrailingSlash);
    commandLine.add_option("--content-url", settings.contentUrl, "The base address of the downloadable content")
        ->transform(withoutTrailingSlash);
    commandLine.add_option("--ca-file", settings.caFile, "Certificates to trust besides the system's");
    // Also from the environment, where other users of the machine cannot read it, as they can a command line.
    commandLine
        .add_option("--facebook-key", settings.facebookStandInKey, "The server's key of the stand-in Facebook logins")
        ->envname("TIDELARK_FACEBOOK_KEY");
    commandLine.add_option_function<std::string>("--size", readSize, "The screen's size in pixels")->type_name("WxH");
    commandLine.add_option("link", settings.launchLink, "The link that opened the game");
}

} // namespace tidelark
