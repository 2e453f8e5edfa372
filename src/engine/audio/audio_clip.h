// A sound, loaded from a WAV file.
#pragma once

#include "engine/audio/wav.h"
#include "engine/content/asset.h"

#include <memory>
#include <optional>

namespace tidelark {

class AudioBuffer;
class AudioDevice;

class AudioClip : public Asset {
public:
    /// Holds its samples for as long as it lives.
    explicit AudioClip(Waveform waveform);
    /// One whose samples came from `file` among the resources, named with its extension. It holds none of them: they
    /// are read again whenever a device is to have them, and only the device keeps them.
    AudioClip(const Waveform& decoded, std::string file);

    /// In seconds.
    float length() const { return _seconds; }
    /// Uploaded on first use.
    AudioBuffer& bufferOn(AudioDevice& device);

private:
    /// A file that can no longer be read, which is reported, gives a moment of silence.
    Waveform readAgain() const;

    Waveform _waveform;
    std::optional<std::string> _file;
    float _seconds = 0;
    std::shared_ptr<AudioBuffer> _buffer;
    const AudioDevice* _bufferDevice = nullptr;
};

} // namespace tidelark
