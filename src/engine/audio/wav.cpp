/*
 * Turns WAV bytes into samples and back by copying raw memory. Decoding treats the whole file as
 * one RIFF chunk, whose body is the word WAVE and then more chunks, so the same search finds the
 * outer chunk, the format and the data. Encoding nests that layout with a single chunk builder.
 */
#include "engine/audio/wav.h"

#include "platform/errors.h"

#include <algorithm>
#include <bit>

namespace tidelark {
namespace {

// Numbers and samples are copied byte for byte, and WAV stores them with the low byte first.
static_assert(std::endian::native == std::endian::little);

// The order and widths of the fields leave no padding, so the struct matches the first 16 bytes of
// the file's format chunk.
struct FormatChunk {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
};

constexpr std::uint16_t plainPcm = 1;

template <class T>
T read(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) throw IoError("The sound file is cut short.");
    T value;
    std::copy_n(bytes.begin(), sizeof(T), reinterpret_cast<char*>(&value));
    return value;
}

template <class T>
std::string bytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof(T)};
}

std::string chunk(const char* tag, const std::string& body) {
    return tag + bytesOf(std::uint32_t(body.size())) + body;
}

// A chunk whose size runs past the end stops the search, which then throws just as for a missing
// tag.
std::string_view findChunk(std::string_view chunks, std::string_view tag) {
    constexpr std::size_t headerSize = 8;
    while (chunks.size() >= headerSize) {
        const std::size_t size = read<std::uint32_t>(chunks.substr(4));
        if (size > chunks.size() - headerSize) break;
        if (chunks.starts_with(tag)) return chunks.substr(headerSize, size);
        // Chunks start at even offsets: a body of 5 bytes has one of padding, so 8 + 5 + 1 = 14
        // are skipped. The minimum allows for a last chunk without its padding.
        chunks.remove_prefix(std::min(chunks.size(), headerSize + size + size % 2));
    }
    throw IoError("The sound file is cut short.");
}

} // namespace

Waveform decodeWav(std::string_view bytes) {
    const std::string_view body = findChunk(bytes, "RIFF");
    if (!body.starts_with("WAVE")) throw IoError("The sound is not a WAV file.");
    const auto format = read<FormatChunk>(findChunk(body.substr(4), "fmt "));
    if (format.encoding != plainPcm || format.bitsPerSample != 16 || format.channels < 1 || format.channels > 2 ||
        format.sampleRate < 1 || format.sampleRate > 384'000)
        throw IoError("A sound must be 16-bit PCM, in mono or stereo.");

    const std::string_view data = findChunk(body.substr(4), "data");
    Waveform waveform{format.channels, int(format.sampleRate)};
    // Keeps whole frames only: 11 bytes of stereo hold 5 samples, which make 2 frames, so 4
    // samples remain.
    waveform.samples.resize(data.size() / 2 / format.channels * format.channels);
    std::copy_n(data.begin(), waveform.samples.size() * 2, reinterpret_cast<char*>(waveform.samples.data()));
    return waveform;
}

std::string encodeWav(const Waveform& waveform) {
    const auto channels = std::uint16_t(waveform.channels), frameSize = std::uint16_t(channels * 2);
    const auto rate = std::uint32_t(waveform.sampleRate);
    const std::string data(reinterpret_cast<const char*>(waveform.samples.data()), waveform.samples.size() * 2);
    const FormatChunk format{plainPcm, channels, rate, rate * frameSize, frameSize, 16};
    return chunk("RIFF", "WAVE" + chunk("fmt ", bytesOf(format)) + chunk("data", data));
}

} // namespace tidelark
