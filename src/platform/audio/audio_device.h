// The sound output. It mixes what it is told to; when sounds start and end is decided in engine/audio.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace tidelark {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Where a mono sound is heard from: x to the listener's right, y up, z ahead. Its length plays no part.
    std::array<float, 3> direction{0, 0, 1};
};

/// One sound being played. Destroying it silences it.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    virtual void apply(const VoiceSettings& settings) = 0;
};

/// Samples held by the device. A buffer and its voices stay usable for as long as they exist.
class AudioBuffer {
public:
    virtual ~AudioBuffer() = default;

    /// Null when the device has no voice to spare.
    virtual std::unique_ptr<AudioVoice> play(const VoiceSettings& settings) = 0;
};

class AudioDevice {
public:
    /// The system's default output. Null when there is none, which is not an error.
    static std::shared_ptr<AudioDevice> openDefault();

    virtual ~AudioDevice() = default;

    /// Interleaved samples of one or two channels.
    virtual std::shared_ptr<AudioBuffer> upload(std::span<const std::int16_t> samples, int channels,
                                                int sampleRate) = 0;
    /// Holds every voice where it is, while the game is in the background.
    virtual void setPaused(bool paused) = 0;
};

} // namespace tidelark
