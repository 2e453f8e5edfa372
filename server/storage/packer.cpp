#include "server/storage/packer.h"

#include "platform/errors.h"

#include <libdeflate.h>
// So that the input is read through a pointer to const.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>

namespace tidelark::server {
namespace {

constexpr std::size_t MAX_DOCUMENT_SIZE = 64 * 1024 * 1024;

void writeInto(z_stream& stream, std::string& output) {
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = uInt(output.size() - stream.total_out);
}

} // namespace

// A document is packed whole at each save, which libdeflate does in half of zlib's time and a little smaller, in the
// same format; zlib reads it, as it does those of older servers, without knowing its size beforehand.
struct Packer::Streams {
    libdeflate_compressor* deflating = nullptr;
    z_stream inflating{};
};

Packer::Packer() : _streams(std::make_unique<Streams>()) {
    _streams->deflating = libdeflate_alloc_compressor(1);
    if (!_streams->deflating) throw std::bad_alloc();
    if (inflateInit2(&_streams->inflating, MAX_WBITS) != Z_OK) {
        libdeflate_free_compressor(_streams->deflating);
        throw std::bad_alloc();
    }
}

Packer::~Packer() {
    libdeflate_free_compressor(_streams->deflating);
    inflateEnd(&_streams->inflating);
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

std::string Packer::unpack(std::string_view bytes) {
    auto& stream = _streams->inflating;
    inflateReset(&stream);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stream.avail_in == 0 && status == Z_BUF_ERROR) throw IoError("A stored document is cut short");
        output.resize(std::min(output.size() * 2 + bytes.size() * 4, MAX_DOCUMENT_SIZE + 1));
        writeInto(stream, output);
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > MAX_DOCUMENT_SIZE) throw IoError("A stored document is too large");
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            throw IoError("A stored document is damaged");
        if (status == Z_BUF_ERROR && stream.avail_in == 0) throw IoError("A stored document is cut short");
    }
    output.resize(stream.total_out);
    return output;
}

} // namespace tidelark::server
