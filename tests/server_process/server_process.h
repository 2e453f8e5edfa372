// tidelark-server in a process of its own, on loopback: for what only a process shows, such as its descriptors, the
// processor time, memory and disk it takes, or a kill. The server tests and the load trial both start it so.
#pragma once

#include "platform/files.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tidelark::server {

class ServerProcess {
public:
    struct Options {
        /// Another build's server, such as an older one's; this build's when empty.
        Path program;
        /// A folder of its own, that goes with it, when empty.
        Path dataFolder;
        /// Such as {"--limit", "silenceSeconds=2"}.
        std::vector<std::string> arguments;
        /// The most descriptors that it may hold open.
        std::optional<int> openFiles;
        /// How long it may take to start listening.
        std::chrono::seconds listenWithin{30};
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
    const Path& dataFolder() const { return _dataFolder; }
    /// User and system time that it has taken so far.
    double processorSeconds() const;
    /// Resident memory, in KB.
    double residentKb() const;
    /// Bytes that it has sent to the disk, its own and its database's.
    double bytesWritten() const;
    /// SIGKILL, and waits for it to end.
    void kill();

private:
    std::optional<TemporaryFolder> _ownFolder;
    Path _dataFolder;
    pid_t _pid = -1;
    std::string _url;
};

/// A plain TCP connection to the port that sends nothing. -1 when none can be made.
int openSilentConnection(int port);
/// Whether the peer ends the connection within `seconds`.
bool endsWithin(int descriptor, double seconds);

} // namespace tidelark::server
