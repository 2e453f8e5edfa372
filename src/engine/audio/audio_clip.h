// A sound, loaded from a WAV file.
#pragma once

#include "engine/audio/wav.h"
#include "engine/content/asset.h"

#include <memory>

namespace tidelark {

class AudioBuffer;
class AudioDevice;

class AudioClip : public Asset {
public:
    explicit AudioClip(Waveform waveform) : _waveform(std::move(waveform)) {}

    /// In seconds.
    float length() const { return _waveform.seconds(); }
    /// Uploaded on first use.
    AudioBuffer& bufferOn(AudioDevice& device);

private:
    Waveform _waveform;
    std::shared_ptr<AudioBuffer> _buffer;
    const AudioDevice* _bufferDevice = nullptr;
};

} // namespace tidelark
