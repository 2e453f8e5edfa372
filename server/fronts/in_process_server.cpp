/*
 * Hosts a server inside the process and lets it be killed and started again on the same options
 * and data folder. It also logs frames with their secrets hidden, and splits URLs into the parts
 * an HTTP call needs.
 */
#include "server/fronts/in_process_server.h"

#include "server/accounts/secrets.h"

namespace tidelark::server {

InProcessServer::InProcessServer(ServerOptions options, const Clock& clock)
    : _options(std::move(options)), _clock(clock) {
    // Kept in the options, so a restart finds the same temporary folder and its data.
    if (_options.dataFolder.empty()) _options.dataFolder = _temporaryFolder.emplace().path();
    restart();
}

InProcessServer::~InProcessServer() = default;

Server& InProcessServer::server() {
    if (!_server) throw InvalidOperation("The server has been killed");
    return *_server;
}

Server* InProcessServer::reachableServer() {
    // Null both when the server is killed and when it refuses connections.
    return _server && !_server->faults().refuseConnections ? &*_server : nullptr;
}

void InProcessServer::kill() {
    _server.reset();
}

void InProcessServer::restart() {
    _server.emplace(_options, _clock);
}

void InProcessServer::logWireTo(Path file) {
    _wireLog = std::move(file);
    writeFileAtomically(_wireLog, "");
}

void InProcessServer::recordFrame(int socket, std::string_view from, std::string_view frame, const Path& wireLog) {
    const Path& file = wireLog.empty() ? _wireLog : wireLog;
    if (file.empty()) return;
    Json message;
    try {
        message = withoutSecrets(Json::parse(frame));
    } catch (const JsonError&) {
        // The raw text of an unreadable frame is left out, since its secrets cannot be located.
        message = "(not JSON)";
    }
    const Json line{
        {"time", _clock.monotonicSeconds()}, {"socket", socket}, {"from", from}, {"message", std::move(message)}};
    appendToFile(file, line.dump() + '\n');
}

HttpCall callFor(std::string_view url, HttpHeaders headers) {
    // Without a slash after the host, the whole URL is the origin and the target becomes "/".
    const auto pathStart = std::min(url.find('/', url.find("://") + 3), url.size());
    HttpCall call{.origin = std::string(url.substr(0, pathStart)),
                  .target = pathStart < url.size() ? std::string(url.substr(pathStart)) : "/",
                  .headers = std::move(headers)};
    // Replaces two letters only, so "ws" becomes "http" and "wss" becomes "https".
    if (call.origin.starts_with("ws")) call.origin.replace(0, 2, "http");
    return call;
}

} // namespace tidelark::server
