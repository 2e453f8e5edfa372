#include "engine/audio/audio_clip.h"

#include "engine/async/error_reporting.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "platform/audio/audio_device.h"
#include "platform/errors.h"

namespace tidelark {
namespace {

// Decoded here all the same, so that a damaged file fails its load. Without a sound device nothing is ever played, and
// with one each sound lies on the device: a copy here as well held the music and the ambience twice, megabytes each.
const AssetLoader<AudioClip> loader({".wav"}, [](const AssetSource& source) {
    return makeRef<AudioClip>(decodeWav(source.bytes), source.path + source.extension);
});

} // namespace

DESCRIBE(AudioClip, Asset) {}

AudioClip::AudioClip(Waveform waveform) : _waveform(std::move(waveform)), _seconds(_waveform.seconds()) {}

AudioClip::AudioClip(const Waveform& decoded, std::string file)
    : _waveform{decoded.channels, decoded.sampleRate, {}}, _file(std::move(file)), _seconds(decoded.seconds()) {}

AudioBuffer& AudioClip::bufferOn(AudioDevice& device) {
    if (_bufferDevice != &device) {
        const Waveform samples = _file ? readAgain() : Waveform{};
        const Waveform& waveform = _file ? samples : _waveform;
        _buffer = device.upload(waveform.samples, waveform.channels, waveform.sampleRate);
        _bufferDevice = &device;
    }
    return *_buffer;
}

Waveform AudioClip::readAgain() const {
    Waveform waveform;
    runGuarded([&] {
        const std::optional<std::string> bytes = findResourceFile(*_file);
        if (!bytes) throw IoError(fmt::format("{} can no longer be read", *_file));
        waveform = decodeWav(*bytes);
    });
    if (waveform.samples.empty())
        waveform = {_waveform.channels, _waveform.sampleRate, std::vector<std::int16_t>(_waveform.channels, 0)};
    return waveform;
}

} // namespace tidelark
