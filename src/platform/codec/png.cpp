/*
 * Turns pixels into PNG bytes, and turns the plain kinds of PNG back into RGBA. Decoding walks the
 * chunks first, checking the header and gathering the compressed pieces, then inflates one row at
 * a time, undoes its filter with the help of the row above and widens it to four channels. Both
 * public decoders share that loop and differ only in where a row is written and who is told of it.
 * The result is true only when the compressed stream ends right after the last row, so rows
 * already handed out may belong to a picture that is then refused.
 */
#include "platform/codec/png.h"

#include "platform/codec/compression.h"
#include "platform/errors.h"

#include <zlib.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace tidelark {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    // The cast keeps the low eight bits of each shift, highest byte first: 540 is written as 00 00
    // 02 1C.
    for (int shift = 24; shift >= 0; shift -= 8) out += char(value >> shift);
}

void appendChunk(std::string& file, std::string_view type, std::string_view data) {
    appendBigEndian(file, std::uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so the start is taken after
    // the length is in.
    const std::size_t start = file.size();
    file.append(type).append(data);
    appendBigEndian(file, crc32(std::string_view(file).substr(start)));
}

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";

std::uint32_t readBigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the cast to unsigned, a byte of 0x80 or more would be sign-extended and set all the
    // higher bits.
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | std::uint8_t(byte);
    return value;
}

// The pieces are views into the file's bytes, which must outlive them.
struct PlainPng {
    // Zero also tells `findPixels` that the header has not been read yet.
    int channels = 0;
    /// The IDAT chunks' data, which together make one zlib stream.
    std::vector<std::string_view> packed;
};

int channelsOf(char colorType) {
    switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

/// Nothing for a file of another kind, or one whose chunks are cut short or out of place.
std::optional<PlainPng> findPixels(std::string_view file, int width, int height) {
    if (!file.starts_with(signature)) return std::nullopt;
    PlainPng png;
    // A chunk takes at least twelve bytes: four each for the length, the type and the checksum.
    // `at` never passes the end, so the subtraction cannot wrap.
    for (std::size_t at = signature.size(); file.size() - at >= 12;) {
        const std::size_t length = readBigEndian(file, at);
        const std::string_view type = file.substr(at + 4, 4);
        // With 20 bytes left, 8 of data fit beside the fixed twelve and 9 are refused.
        if (length > file.size() - at - 12) return std::nullopt;
        const std::string_view data = file.substr(at + 8, length);
        at += 12 + length;
        if (png.channels == 0) {
            // The header must come first. Its length is tested before its fields, which keeps
            // `data[12]` in range. The fields must say eight bits a channel and zero for
            // compression, filter method and interlacing.
            if (type != "IHDR" || length != 13 || readBigEndian(data, 0) != std::uint32_t(width) ||
                readBigEndian(data, 4) != std::uint32_t(height) || data[8] != 8 || data[10] != 0 || data[11] != 0 ||
                data[12] != 0)
                return std::nullopt;
            png.channels = channelsOf(data[9]);
            if (png.channels == 0) return std::nullopt;
        } else if (type == "IDAT") {
            png.packed.push_back(data);
        } else if (type == "IEND") {
            if (png.packed.empty()) return std::nullopt;
            return png;
        } else if (type == "tRNS" || (type[0] & 0x20) == 0) {
            // A transparent colour, a palette or a critical chunk of another kind changes how the pixels read.
            return std::nullopt;
        }
    }
    // The file ran out before an end chunk.
    return std::nullopt;
}

// Picks the neighbour closest to left + up - upLeft; on a tie left wins, then up. With left 10, up
// 20 and upLeft 12 the guess is 18, the distances are 8, 2 and 6, and up is chosen.
int paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes the row's filter in place; `prior` is the row above as it was unfiltered, zeros above the first.
bool unfilter(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> prior, int step) {
    const std::size_t length = row.size(), channels = std::size_t(step);
    switch (filter) {
    case 0: return true;
    case 1:
        // The first pixel has nothing to its left and stays as stored. The rest must go from left
        // to right, since each byte needs the restored one a pixel back. Sums wrap at 256: grey 5,
        // 3, 254 becomes 5, 8, 6.
        for (std::size_t at = channels; at < length; ++at) row[at] = std::uint8_t(row[at] + row[at - channels]);
        return true;
    case 2:
        for (std::size_t at = 0; at < length; ++at) row[at] = std::uint8_t(row[at] + prior[at]);
        return true;
    case 3:
        for (std::size_t at = 0; at < length; ++at) {
            const int left = at >= channels ? row[at - channels] : 0;
            // The sum is made in `int`, so 200 and 100 average to 150; in eight bits it would have
            // wrapped to 44 before the halving.
            row[at] = std::uint8_t(row[at] + ((left + prior[at]) >> 1));
        }
        return true;
    case 4:
        for (std::size_t at = 0; at < length; ++at) {
            const bool first = at < channels;
            row[at] = std::uint8_t(row[at] +
                                   paeth(first ? 0 : row[at - channels], prior[at], first ? 0 : prior[at - channels]));
        }
        return true;
    default: return false;
    }
}

void expandToRgba(std::span<const std::uint8_t> row, int channels, std::uint8_t* out) {
    const std::size_t pixels = row.size() / std::size_t(channels);
    const std::uint8_t* in = row.data();
    for (std::size_t pixel = 0; pixel < pixels; ++pixel, in += channels, out += 4) {
        // Grey is repeated in all three colours, and alpha is the last channel if there is one:
        // grey 90 with alpha 128 becomes 90, 90, 90, 128.
        const bool color = channels >= 3;
        out[0] = in[0];
        out[1] = in[color ? 1 : 0];
        out[2] = in[color ? 2 : 0];
        out[3] = channels == 4 ? in[3] : channels == 2 ? in[1] : 255;
    }
}

/// Inflates the IDAT chunks in turn.
class PixelStream {
public:
    // Keeps a reference, so the list must outlive the stream.
    explicit PixelStream(const std::vector<std::string_view>& packed) : _packed(packed) {}
    ~PixelStream() {
        if (_open) inflateEnd(&_stream);
    }
    // Two copies would both free the same zlib state.
    PixelStream(const PixelStream&) = delete;
    PixelStream& operator=(const PixelStream&) = delete;

    bool open() { return _open = inflateInit(&_stream) == Z_OK; }

    /// False when the stream ends first, or is damaged.
    bool read(std::span<std::uint8_t> out) {
        _stream.next_out = out.data();
        _stream.avail_out = uInt(out.size());
        while (_stream.avail_out > 0) {
            // One row may span several chunks, and one chunk may hold many rows. Running out of
            // chunks before the row is full means failure.
            if (!refill()) return false;
            const int status = inflate(&_stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END) return _stream.avail_out == 0;
            if (status != Z_OK) return false;
        }
        return true;
    }

    /// True when the stream ends, checksum and all, with no byte more.
    bool ends() {
        // One spare byte of output lets zlib go on to the stream's checksum. If that byte gets
        // filled, the stream holds more than the rows asked for.
        std::uint8_t extra = 0;
        _stream.next_out = &extra;
        _stream.avail_out = 1;
        for (;;) {
            // The result is not needed: without input, `inflate` reports either the end or an
            // error, and both leave the loop.
            refill();
            const int status = inflate(&_stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END) return _stream.avail_out == 1;
            if (status != Z_OK || _stream.avail_out == 0) return false;
        }
    }

private:
    bool refill() {
        // A loop, because a chunk may be empty.
        while (_stream.avail_in == 0) {
            if (_next == _packed.size()) return false;
            const std::string_view chunk = _packed[_next++];
            // zlib declares its input as not const but only reads it.
            _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
            _stream.avail_in = uInt(chunk.size());
        }
        return true;
    }

    const std::vector<std::string_view>& _packed;
    std::size_t _next = 0;
    z_stream _stream{};
    bool _open = false;
};

/// `into` gives where each row's RGBA goes, from the top down; `filled` is told of each row once it is there.
template <class Into, class Filled>
bool decodeRows(std::string_view file, int width, int height, const Into& into, const Filled& filled) {
    const std::optional<PlainPng> png = findPixels(file, width, height);
    if (!png) return false;
    PixelStream stream(png->packed);
    if (!stream.open()) return false;

    // Each row starts with its filter's number; the one above starts as zeros.
    const std::size_t rowLength = std::size_t(width) * std::size_t(png->channels);
    // Both buffers have room for the filter byte, so that they can trade places after each row.
    std::vector<std::uint8_t> prior(rowLength + 1), row(rowLength + 1);
    for (int y = 0; y < height; ++y) {
        if (!stream.read(row)) return false;
        const auto pixels = std::span(row).subspan(1);
        if (!unfilter(row[0], pixels, std::span(prior).subspan(1), png->channels)) return false;
        expandToRgba(pixels, png->channels, into(y));
        filled(y);
        // The restored row becomes the one above, and the older buffer is overwritten next.
        std::swap(prior, row);
    }
    return stream.ends();
}

} // namespace

bool decodePlainPng(std::string_view file, int width, int height, std::span<std::uint8_t> rgba) {
    // The signs are tested before the casts, which would turn a negative size into a huge one. A
    // 2×3 picture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) return false;
    return decodeRows(
        file, width, height, [&](int y) { return rgba.data() + std::size_t(y) * std::size_t(width) * 4; }, [](int) {});
}

bool decodePlainPngRows(std::string_view file, int width, int height,
                        const std::function<void(std::span<const std::uint8_t>)>& row) {
    if (width <= 0 || height <= 0) return false;
    // One buffer serves the whole picture: each row is handed on before the next overwrites it.
    std::vector<std::uint8_t> rgba(std::size_t(width) * 4);
    return decodeRows(file, width, height, [&](int) { return rgba.data(); }, [&](int) { row(rgba); });
}

std::string encodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 4) ||
        pixels.size() != std::size_t(width) * height * channels)
        throw InvalidArgument("The pixels do not make a picture.");

    // Each row is stored as its difference from the pixel to its left, which packs well and costs almost nothing.
    const std::size_t rowLength = std::size_t(width) * channels;
    std::string rows;
    rows.reserve((rowLength + 1) * height);
    for (std::size_t start = 0; start < pixels.size(); start += rowLength) {
        const auto row = pixels.subspan(start, rowLength);
        // Filter 1, which `unfilter` undoes by adding the pixel to the left.
        rows += char(1);
        // The first pixel is stored as it is. Grey 5, 8, 6 is stored as 5, 3, 254, the last being
        // -2 modulo 256.
        for (std::size_t at = 0; at < rowLength; ++at)
            rows += char(at < std::size_t(channels) ? row[at] : row[at] - row[at - channels]);
    }

    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    constexpr char eightBits = 8, gray = 0, rgba = 6;
    // The three zeros are compression, filter method and interlacing, as `findPixels` demands.
    header += {eightBits, channels == 4 ? rgba : gray, 0, 0, 0};

    std::string file = "\x89PNG\r\n\x1a\n";
    appendChunk(file, "IHDR", header);
    // The fastest packing costs a fifth of the default's time, in a file a few percent larger.
    appendChunk(file, "IDAT", compress(rows, Compression::Zlib, CompressionEffort::Fastest));
    appendChunk(file, "IEND", "");
    return file;
}

} // namespace tidelark
