// Who is at the other end of a session.
#pragma once

#include <string>

namespace tidelark::server {

struct Caller {
    std::string userId;
    /// The guest's secret. Held in memory only, and never logged.
    std::string token;
    /// Scheme and host by which this client reaches the server.
    std::string origin;
    std::string sessionId;
    bool loggedIn = false;
};

} // namespace tidelark::server
