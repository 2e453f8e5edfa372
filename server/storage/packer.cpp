#include "server/storage/packer.h"

#include "platform/errors.h"

#include <libdeflate.h>

#include <algorithm>
#include <new>

namespace tidelark::server {

// A document is packed whole at each save, and unpacked whole at each request that opens its player: libdeflate does
// either in half of zlib's time or less, in zlib's format, which older servers wrote too.
struct Packer::Streams {
    libdeflate_compressor* deflating = nullptr;
    libdeflate_decompressor* inflating = nullptr;
};

Packer::Packer() : _streams(std::make_unique<Streams>()) {
    _streams->deflating = libdeflate_alloc_compressor(1);
    _streams->inflating = libdeflate_alloc_decompressor();
    if (!_streams->deflating || !_streams->inflating) {
        libdeflate_free_compressor(_streams->deflating);
        libdeflate_free_decompressor(_streams->inflating);
        throw std::bad_alloc();
    }
}

Packer::~Packer() {
    libdeflate_free_compressor(_streams->deflating);
    libdeflate_free_decompressor(_streams->inflating);
}

std::string Packer::pack(std::string_view bytes) {
    return std::string(packInPlace(bytes));
}

std::string_view Packer::packInPlace(std::string_view bytes) {
    auto* compressor = _streams->deflating;
    _packed.resize(std::max(_packed.size(), libdeflate_zlib_compress_bound(compressor, bytes.size())));
    const auto size = libdeflate_zlib_compress(compressor, bytes.data(), bytes.size(), _packed.data(), _packed.size());
    if (size == 0) throw IoError("A document could not be packed");
    return std::string_view(_packed).substr(0, size);
}

std::string_view Packer::unpackInPlace(std::string_view bytes) {
    // The size is not stored: the buffer grows until the document fits, and stays as large for the next one.
    if (_unpacked.size() < bytes.size() * 8) _unpacked.resize(std::min(bytes.size() * 8, MAX_DOCUMENT_SIZE + 1));
    while (true) {
        std::size_t size = 0;
        const auto result = libdeflate_zlib_decompress_ex(_streams->inflating, bytes.data(), bytes.size(),
                                                          _unpacked.data(), _unpacked.size(), nullptr, &size);
        // The buffer holds a byte more than a document may, so that one too large is told from one that fits.
        if (result == LIBDEFLATE_SUCCESS && size <= MAX_DOCUMENT_SIZE)
            return std::string_view(_unpacked).substr(0, size);
        if (result == LIBDEFLATE_SUCCESS) throw IoError("A stored document is too large");
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE) throw IoError("A stored document is damaged or cut short");
        if (_unpacked.size() > MAX_DOCUMENT_SIZE) throw IoError("A stored document is too large");
        _unpacked.resize(std::min(_unpacked.size() * 2, MAX_DOCUMENT_SIZE + 1));
    }
}

} // namespace tidelark::server
