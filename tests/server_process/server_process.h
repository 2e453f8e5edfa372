// tidelark-server in a process of its own, on loopback: for what only a process shows, such as its descriptors, the
// processor time it takes, or a kill.
#pragma once

#include "platform/files.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tidelark::server {

class ServerProcess {
public:
    struct Options {
        Path dataFolder;
        /// Such as {"--limit", "silenceSeconds=2"}.
        std::vector<std::string> arguments;
        /// The most descriptors that it may hold open.
        std::optional<int> openFiles;
    };

    /// Listens by the time it returns.
    explicit ServerProcess(const Options& options);
    /// Kills it if it still runs.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& plainUrl() const { return _url; }
    std::string socketUrl() const { return "ws" + _url.substr(4) + "/ws-api/"; }
    int port() const;
    /// User and system time that it has taken so far.
    double processorSeconds() const;
    /// SIGKILL, and waits for it to end.
    void kill();

private:
    pid_t _pid = -1;
    std::string _url;
};

/// A plain TCP connection to the port that sends nothing. -1 when none can be made.
int openSilentConnection(int port);
/// Whether the peer ends the connection within `seconds`.
bool endsWithin(int descriptor, double seconds);

} // namespace tidelark::server
