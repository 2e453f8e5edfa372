// What a run of the game is started with: the command line, over defaults that point at the local server.
#pragma once

#include "platform/files.h"

namespace tidelark {

struct LaunchSettings {
    static constexpr int LOCAL_SERVER_PORT = 8471;

    /// Preferences, caches and downloads.
    Path dataFolder;
    /// The content that ships with the game.
    Path contentFolder = executableFolder().parent_path() / "content";
    /// Base address of conf.json, and the game server's address when that cannot be fetched. No trailing slash.
    std::string configUrl = "http://127.0.0.1:" + std::to_string(LOCAL_SERVER_PORT);
    /// Base address of the downloadable bundles. Empty stands for `configUrl` + "/content".
    std::string contentUrl;
    /// Certificates to trust besides the system's, in PEM form.
    Path caFile;
    /// The deep link that opened the game, if any.
    std::string launchLink;
    /// The device's language, such as "de". Empty takes it from the locale.
    std::string language;
    /// Signs the desktop's stand-in Facebook logins with the server's key, which ./play hands over. Without it no
    /// server admits them.
    std::string facebookStandInKey;
};

} // namespace tidelark
