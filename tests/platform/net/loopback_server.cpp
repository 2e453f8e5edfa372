/*
 * Serves scripted answers on a loopback port, plain or over TLS, for tests of network clients. The
 * constructor prepares the certificate and the listening socket, then starts a thread that accepts
 * connections and hands each one to the script as a Peer. Connections are served one after
 * another, so a script that waits holds up the next client. The destructor stops the accepting and
 * joins the thread.
 */
#include "tests/platform/net/loopback_server.h"

#include "platform/clock.h"
#include "platform/errors.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

namespace tidelark {

// One call may deliver less than asked for, so it repeats until count is reached. The result is
// shorter when the peer closes, an error occurs or the receive timeout passes.
std::string LoopbackServer::Peer::read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const auto got = _tls ? SSL_read(_tls, &bytes[filled], int(count - filled))
                              : ::read(_socket, &bytes[filled], count - filled);
        if (got <= 0) break;
        filled += got;
    }
    return bytes.substr(0, filled);
}

std::string LoopbackServer::Peer::readHead() {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        // Reading single bytes stops exactly behind the blank line, so the body is left for a
        // later read().
        const auto byte = read(1);
        if (byte.empty()) break;
        head += byte;
    }
    return head;
}

void LoopbackServer::Peer::write(std::string_view bytes) {
    if (_tls) SSL_write(_tls, bytes.data(), int(bytes.size()));
    else ::send(_socket, bytes.data(), bytes.size(), 0);
}

// Discards what arrives until a read brings nothing, which a silence as long as the receive
// timeout also causes.
void LoopbackServer::Peer::waitUntilGone() {
    while (!read(1).empty()) continue;
}

LoopbackServer::LoopbackServer(std::function<void(Peer&)> script, const std::string& certifiedHost)
    : _listener(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Writing to a client that has already gone would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // Must come before the thread starts, because serve() and url() go by the TLS settings made
    // here.
    if (!certifiedHost.empty()) makeCertificate(certifiedHost);

    // The port is left at zero, so the system picks a free one, and getsockname() reads it back
    // after the bind.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(_listener, generic, size) || ::listen(_listener, 4) || ::getsockname(_listener, generic, &size))
        throw IoError("Cannot listen on loopback");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, script] {
        // The loop's last part closes each socket after its script, even when serve() returned
        // early. A failing accept() ends the loop.
        for (int socket; (socket = ::accept(_listener, nullptr, nullptr)) >= 0; ::close(socket)) serve(socket, script);
    });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(_listener, SHUT_RDWR);
    // The shutdown has made the waiting accept() fail. The listener is closed only after the join,
    // so the thread never uses a closed descriptor.
    _thread.join();
    ::close(_listener);
}

// Turns "http" into "https" when there is a certificate.
std::string LoopbackServer::url(const std::string& scheme) const {
    return fmt::format("{}{}://localhost:{}", scheme, _tlsSettings ? "s" : "", _port);
}

void LoopbackServer::makeCertificate(const std::string& host) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    // The name belongs to the certificate and is not freed separately.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1,
                               0);
    // Issuer and subject are the same, so the certificate signs itself and a client can be given
    // it as its own authority.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::shared_ptr<BIO> file(BIO_new_file(certificateFile().c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    _tlsSettings.reset(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(_tlsSettings.get(), certificate.get());
    SSL_CTX_use_PrivateKey(_tlsSettings.get(), key.get());
}

void LoopbackServer::serve(int socket, const std::function<void(Peer&)>& script) {
    // Limits each receive to ten seconds, so a silent client cannot block the thread, and with it
    // the destructor, for good.
    const timeval patience{.tv_sec = 10};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::shared_ptr<SSL> tls(_tlsSettings ? SSL_new(_tlsSettings.get()) : nullptr, SSL_free);
    // After a failed handshake, as when a client rejects the certificate, the script is not run.
    if (tls && (!SSL_set_fd(tls.get(), socket) || SSL_accept(tls.get()) != 1)) return;
    Peer peer(socket, tls.get());
    script(peer);
}

// Gives up after ten seconds of real time and then returns false. The condition is checked before
// the first pump, so nothing is pumped if it already holds.
bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& done) {
    for (const RealClock clock; !done() && clock.monotonicSeconds() < 10; ::usleep(1000)) pump();
    return done();
}

} // namespace tidelark
