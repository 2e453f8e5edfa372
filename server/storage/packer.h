// Deflates the documents that the store keeps, with streams made once: making one for each document took longer than
// deflating it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tidelark::server {

class Packer {
public:
    Packer();
    ~Packer();
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

    /// zlib's format.
    std::string pack(std::string_view bytes);
    /// The same into a buffer of the packer's own, valid until it packs again.
    std::string_view packInPlace(std::string_view bytes);
    /// Into a buffer of the packer's own, valid until it unpacks again. Throws IoError for bytes that are damaged, cut
    /// short, or unpack to more than a document may hold.
    std::string_view unpackInPlace(std::string_view bytes);

    static constexpr std::size_t MAX_DOCUMENT_SIZE = 64 * 1024 * 1024;

private:
    struct Streams;
    std::unique_ptr<Streams> _streams;
    std::string _packed;
    std::string _unpacked;
};

} // namespace tidelark::server
