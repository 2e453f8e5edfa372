// Sound samples, and the WAV files that hold them: 16-bit PCM in one or two channels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

struct Waveform {
    int channels = 1;
    int sampleRate = 44'100;
    /// Interleaved.
    std::vector<std::int16_t> samples;

    float seconds() const { return float(samples.size()) / float(channels * sampleRate); }
};

/// Throws IoError on a damaged file or another sample format.
Waveform decodeWav(std::string_view bytes);
std::string encodeWav(const Waveform& waveform);

} // namespace tidelark
