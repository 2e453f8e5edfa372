/*
 * Plays clips through a per-thread soundscape that holds the device, the active sources and
 * listeners, and the last listener pose. play only marks a source as starting; stepAudio then
 * reads the listener and advances the sources, each of which starts its voice or updates it and
 * moves its own clock. That clock, not the device, decides when a source has finished.
 */
#include "engine/audio/audio_source.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/active_components.h"
#include "engine/scene/node.h"
#include "platform/audio/audio_device.h"

namespace tidelark {
namespace {

struct Soundscape {
    std::shared_ptr<AudioDevice> device;
    ActiveComponents<AudioSource> sources;
    ActiveComponents<AudioListener> listeners;
    Vector3 listenerPosition{0};
    Quaternion listenerRotation{1, 0, 0, 0};
    bool paused = false;
};
thread_local Soundscape soundscape;

void stepAudio() {
    if (soundscape.paused) return;
    // Listeners come first so that sources are placed against the current pose. With several, the
    // last one visited counts; with none, the earlier pose stays.
    soundscape.listeners.forEach([](const AudioListener& listener) {
        soundscape.listenerPosition = listener.node()->position();
        soundscape.listenerRotation = listener.node()->rotation();
    });
    soundscape.sources.forEach(&AudioSource::advance);
}

const FrameSystem audioSystem(FramePhase::Effects, stepAudio, [] { soundscape = {}; });

// Linear falls from 1 at minDistance to 0 at maxDistance. Logarithmic halves with each doubling
// and stops falling at maxDistance: with distances 2 and 50, a sound at 8 has 0.25, and one at 50
// or beyond keeps 0.04.
float attenuation(const AudioSourceSettings& settings, float distance) {
    if (settings.rolloff == Rolloff::Linear)
        return 1 - inverseLerp(settings.minDistance, settings.maxDistance, distance);
    distance = std::min(distance, settings.maxDistance);
    return distance > settings.minDistance ? settings.minDistance / distance : 1;
}

} // namespace

DESCRIBE_ENUM(Rolloff, Logarithmic, Linear);

DESCRIBE(AudioSourceSettings) {
    FIELDS(pitch, stereoPan, spatialBlend, rolloff, minDistance, maxDistance);
}

DESCRIBE(AudioListener, Component) {}

DESCRIBE(AudioSource, Component) {
    FIELD_AS(_clip, "clip");
    FIELDS(volume, loop, playOnEnable, settings);
    METHODS(play, stop);
}

void AudioListener::onEnable() {
    soundscape.listeners.add(this);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::useDevice(std::shared_ptr<AudioDevice> device) {
    soundscape.device = std::move(device);
}

void AudioSource::onEnable() {
    soundscape.sources.add(this);
    if (playOnEnable) play();
}

void AudioSource::onApplicationPause(bool paused) {
    // The flag is shared, so when several sources get the same call only the first passes it to
    // the device.
    if (std::exchange(soundscape.paused, paused) != paused && soundscape.device) soundscape.device->setPaused(paused);
}

void AudioSource::setClip(Ref<AudioClip> clip) {
    // Setting the clip it already has does not interrupt the sound.
    if (clip.get() != _clip.get()) stop();
    _clip = std::move(clip);
}

void AudioSource::play() {
    stop();
    // Without a clip, or while inactive, the source simply stays stopped.
    _playing = _starting = _clip && isActiveAndEnabled();
}

void AudioSource::stop() {
    _voice.reset();
    _time = 0;
    _playing = _starting = false;
}

void AudioSource::advance() {
    if (!_playing) return;
    const VoiceSettings voice = voiceSettings();
    // Starting here rather than in play() lets the caller set the volume in either order without a click.
    if (std::exchange(_starting, false)) {
        // Without a device there is no voice, but the clock still runs and the source ends on
        // time.
        if (soundscape.device) _voice = _clip->bufferOn(*soundscape.device).play(voice);
        return;
    }
    if (_voice) _voice->apply(voice);
    // Pitch scales the clock as it does the sound: at pitch 2 a clip of 3 seconds ends after 1.5.
    _time += Time::unscaledDeltaTime() * voice.pitch;
    if (_time < _clip->length()) return;
    // The voice is left to end by itself: the device runs a little behind the game.
    _playing = loop && _clip->length() > 0;
    // The overshoot is kept when looping: 2.1 seconds into a clip of 2 becomes 0.1.
    _time = _playing ? std::fmod(_time, _clip->length()) : 0;
}

VoiceSettings AudioSource::voiceSettings() const {
    // Clamped so that the root below is never of a negative number. The direction has length 1: a
    // pan of 0.6 gives 0.6 and 0.8.
    const float pan = clampTo(settings.stereoPan, -1, 1);
    Vector3 direction(pan, 0, std::sqrt(1 - pan * pan));
    float gain = clamp01(volume);
    if (settings.spatialBlend > 0) {
        // The conjugate undoes the listener's rotation, which turns the offset into the listener's
        // own space.
        const Vector3 offset =
            glm::conjugate(soundscape.listenerRotation) * (node()->position() - soundscape.listenerPosition);
        direction = lerp(direction, normalized(offset), settings.spatialBlend);
        // Blends between full gain and the attenuated one: attenuation 0.25 at a blend of 0.5
        // multiplies the gain by 0.625.
        gain *= lerp(1.0f, attenuation(settings, glm::length(offset)), settings.spatialBlend);
    }
    // A negative pitch becomes 0, so the clock in advance never runs backwards.
    return {gain, std::max(settings.pitch, 0.0f), loop, {direction.x, direction.y, direction.z}};
}

} // namespace tidelark
