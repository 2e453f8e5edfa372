// An HTTP request and its reply, free of any transport.
#pragma once

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/net/http_client.h"
#include "server/support/json.h"

namespace tidelark::server {

struct HttpCall {
    /// A larger body is answered 413, unread. Clients send small documents: credentials and identities.
    static constexpr std::size_t MAX_BODY_SIZE = 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    /// Scheme and host as the client addressed them: "https://localhost:8471".
    std::string origin;
    /// The address that the request came from, as limits per address count it: an IPv4 address, or an IPv6 one's
    /// first 64 bits, which one subscriber usually holds whole.
    std::string source;
    /// Path and query, still percent-encoded.
    std::string target;
    HttpHeaders headers;
    std::string body;
};

/// A file held open, so that its size and its bytes are those of one version even when it is replaced meanwhile.
class OpenFile {
public:
    /// Throws IoError when the file cannot be opened.
    explicit OpenFile(const Path& path);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::size_t size() const { return _size; }
    /// Exactly `count` bytes from `from`. Throws IoError when they cannot be read, as when the file has shrunk.
    std::string read(std::size_t from, std::size_t count) const;

private:
    Path _path;
    int _descriptor = -1;
    std::size_t _size = 0;
};

/// Bytes of a file that stay on disk until they are sent, so that a large download is never held whole.
struct FilePart {
    std::shared_ptr<const OpenFile> file;
    std::size_t offset = 0;
    std::size_t size = 0;
};

struct HttpReply {
    int status = 200;
    HttpHeaders headers;
    std::string body;
    /// In place of `body`.
    std::optional<FilePart> bodyFile;
    /// The front drops the connection after this many bytes of the body.
    std::optional<std::size_t> cutAfter;
    /// The front sends nothing and keeps the connection open.
    bool stalled = false;
    /// The front sends the head and this many bytes of the body, then nothing, and keeps the connection open.
    std::optional<std::size_t> stallAfter;

    static HttpReply json(const Json& document) {
        return {.headers = {{"Content-Type", "application/json"}}, .body = document.dump()};
    }

    std::size_t bodySize() const { return bodyFile ? bodyFile->size : body.size(); }
    /// Up to `count` bytes from `from`. Throws IoError when the file cannot be read.
    std::string bodyPart(std::size_t from, std::size_t count) const;
    /// Moves a file's bytes into `body`.
    void loadBody();
};

} // namespace tidelark::server
