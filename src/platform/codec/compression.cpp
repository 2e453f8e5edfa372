/*
 * Packs and unpacks whole buffers with zlib. Both directions lay a stream over the input,
 * initialise it for the chosen wrapping and let writeInto aim it at the output string. Compression
 * sizes that string once and finishes in one call, while decompression grows it round by round up
 * to a limit.
 */
#include "platform/codec/compression.h"

#include "platform/errors.h"

#include <algorithm>
#include <memory>
#define ZLIB_CONST
#include <zlib.h>

namespace tidelark {
namespace {

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// zlib takes the wrapping as part of the window size.
int windowBits(Compression format) {
    // MAX_WBITS is 15, so gzip gets 31, zlib 15 and raw deflate -15.
    return format == Compression::Gzip ? MAX_WBITS + 16 : format == Compression::Zlib ? MAX_WBITS : -MAX_WBITS;
}

z_stream streamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = uInt(input.size())};
}

// Needed again after each resize, which may move the string's storage; total_out marks where
// writing goes on.
void writeInto(z_stream& stream, std::string& output) {
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = uInt(output.size() - stream.total_out);
}

} // namespace

std::string compress(std::string_view bytes, Compression format, CompressionEffort effort) {
    constexpr int MEMORY_LEVEL = 8;
    z_stream stream = streamOver(bytes);
    const int level = effort == CompressionEffort::Fastest ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits(format), MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, deflateEnd);

    // deflateBound needs the initialised stream, and its upper limit lets the single deflate call
    // below reach the end.
    std::string output(deflateBound(&stream, bytes.size()), '\0');
    writeInto(stream, output);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw InvalidOperation("Compression failed");
    output.resize(stream.total_out);
    return output;
}

std::string decompress(std::string_view bytes, Compression format, std::size_t maxSize) {
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, windowBits(format)) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);

    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // For 100 bytes of input the rounds offer 1124, then 3372 bytes. The one byte beyond
        // `maxSize` lets an oversized result show itself.
        output.resize(std::min(output.size() * 2 + bytes.size() + 1024, maxSize + 1));
        writeInto(stream, output);
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > maxSize) throw InvalidArgument("The compressed data is too large");
        // Input that is cut short ends here too: with nothing left to read, inflate reports
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw InvalidArgument("The compressed data is damaged");
    }
    output.resize(stream.total_out);
    return output;
}

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    for (std::size_t done = 0; done < bytes.size();) {
        // zlib counts lengths in 32 bits, so longer data goes in pieces.
        const auto piece = uInt(std::min<std::size_t>(bytes.size() - done, UINT32_MAX));
        crc = uint32_t(::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), piece));
        done += piece;
    }
    return crc;
}

} // namespace tidelark
