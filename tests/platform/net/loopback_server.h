// A server on a real loopback socket whose every byte the test writes by hand.
#pragma once

#include "platform/files.h"

#include <functional>
#include <memory>
#include <thread>

struct ssl_ctx_st;
struct ssl_st;

namespace tidelark {

class LoopbackServer {
public:
    class Peer {
    public:
        Peer(int socket, ssl_st* tls) : _socket(socket), _tls(tls) {}

        /// Fewer bytes when the client has gone.
        std::string read(std::size_t count);
        /// Up to and including the empty line.
        std::string readHead();
        void write(std::string_view bytes);
        void waitUntilGone();

    private:
        int _socket;
        ssl_st* _tls;
    };

    /// Runs `script` for each client in turn. With a `certifiedHost` it speaks TLS, with a self-signed certificate.
    explicit LoopbackServer(std::function<void(Peer&)> script, const std::string& certifiedHost = {});
    ~LoopbackServer();

    /// `scheme` gets its "s" when the server speaks TLS.
    std::string url(const std::string& scheme) const;
    Path certificateFile() const { return _folder.path() / "certificate.pem"; }

private:
    void makeCertificate(const std::string& host);
    void serve(int socket, const std::function<void(Peer&)>& script);

    TemporaryFolder _folder;
    std::shared_ptr<ssl_ctx_st> _tlsSettings;
    int _listener;
    int _port = 0;
    std::thread _thread;
};

/// Pumps until `done`, or for ten seconds. Returns `done()`.
bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& done);

} // namespace tidelark
