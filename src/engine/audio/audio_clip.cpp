#include "engine/audio/audio_clip.h"

#include "engine/describe/describe.h"
#include "platform/audio/audio_device.h"

namespace tidelark {
namespace {

const AssetLoader<AudioClip> loader({".wav"}, [](const AssetSource& source) {
    return makeRef<AudioClip>(decodeWav(source.bytes));
});

} // namespace

DESCRIBE(AudioClip, Asset) {}

AudioBuffer& AudioClip::bufferOn(AudioDevice& device) {
    if (_bufferDevice != &device) {
        _buffer = device.upload(_waveform.samples, _waveform.channels, _waveform.sampleRate);
        _bufferDevice = &device;
    }
    return *_buffer;
}

} // namespace tidelark
