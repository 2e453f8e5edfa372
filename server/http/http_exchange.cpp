/*
 * Reads reply bodies, from memory or from a file that OpenFile holds open. HttpReply's methods
 * hide which of the two it is, and limit a request to the bytes there are before OpenFile, which
 * reads exactly or throws, is asked for them.
 */
#include "server/http/http_exchange.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tidelark::server {

OpenFile::OpenFile(const Path& path) : _path(path), _descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status{};
    if (_descriptor < 0 || ::fstat(_descriptor, &status) != 0) {
        // Saved first, since close may overwrite errno. The close is needed because a constructor
        // that throws never runs the destructor.
        const int error = errno;
        if (_descriptor >= 0) ::close(_descriptor);
        throw IoError(fmt::format("Cannot read {}: {}", path.string(), std::strerror(error)));
    }
    _size = std::size_t(status.st_size);
}

OpenFile::~OpenFile() {
    ::close(_descriptor);
}

std::string OpenFile::read(std::size_t from, std::size_t count) const {
    std::string bytes(count, '\0');
    for (std::size_t done = 0; done < count;) {
        // pread may give fewer bytes than asked, hence the loop, and leaves the descriptor's own
        // position alone. A result of 0 means the file ended early.
        const auto got = ::pread(_descriptor, bytes.data() + done, count - done, off_t(from + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw IoError(fmt::format("Cannot read {} bytes from {} of {}", count, from, _path.string()));
        done += std::size_t(got);
    }
    return bytes;
}

std::string HttpReply::bodyPart(std::size_t from, std::size_t count) const {
    if (!bodyFile) return body.substr(std::min(from, body.size()), count);
    // With a size of 100, 50 bytes from 90 become 10, and from 120 they become 0.
    count = std::min(count, bodyFile->size - std::min(from, bodyFile->size));
    return bodyFile->file->read(bodyFile->offset + from, count);
}

void HttpReply::loadBody() {
    if (!bodyFile) return;
    body = bodyPart(0, bodyFile->size);
    bodyFile.reset();
}

} // namespace tidelark::server
