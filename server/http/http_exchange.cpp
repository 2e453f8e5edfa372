#include "server/http/http_exchange.h"

#include <fmt/format.h>

#include <fstream>

namespace tidelark::server {

std::string HttpReply::bodyPart(std::size_t from, std::size_t count) const {
    if (!bodyFile) return body.substr(std::min(from, body.size()), count);
    count = std::min(count, bodyFile->size - std::min(from, bodyFile->size));
    std::string bytes(count, '\0');
    std::ifstream file(bodyFile->file, std::ios::binary);
    file.seekg(std::streamoff(bodyFile->offset + from));
    if (count > 0 && !file.read(bytes.data(), std::streamsize(count)))
        throw IoError(fmt::format("Cannot read {}", bodyFile->file.string()));
    return bytes;
}

void HttpReply::loadBody() {
    if (!bodyFile) return;
    body = bodyPart(0, bodyFile->size);
    bodyFile.reset();
}

} // namespace tidelark::server
