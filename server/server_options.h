// What a server is started with.
#pragma once

#include "platform/files.h"
#include "server/limits.h"
#include "server/support/json.h"

namespace tidelark::server {

struct ServerOptions {
    /// Players, the certificate and the text messages that a real server would send.
    Path dataFolder;
    /// The built content: tables in data/, downloads in host/.
    Path contentFolder = executableFolder().parent_path() / "content";
    std::uint64_t seed = 1;
    /// Accepts the commands with which a client sets its own wallet, level and the like.
    bool debugCommands = false;
    /// New accounts play the duel tutorial in place of the classic one.
    bool duelTutorial = false;
    /// What new accounts start as, from loadPreparedPlayer(). Null gives a beginner.
    Json preparedPlayer;
    /// Checks the stand-in Facebook logins of the desktop game, which must be started with the same. Empty takes the
    /// one kept in the data folder, made on the first start.
    std::string facebookStandInKey;
    Limits limits;
};

} // namespace tidelark::server
