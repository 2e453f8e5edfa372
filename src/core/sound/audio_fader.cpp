/*
 * Moves a source's volume a step each frame in one shared coroutine, which the four fades start
 * with different targets. The source has to be playing already, or the ramp ends at once.
 */
#include "core/sound/audio_fader.h"

#include "engine/async/waits.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/scalar.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {
namespace {

bool isStillValid(const Handle<AudioSource>& source, const Ref<AudioClip>& clip) {
    return source && source->isPlaying() && source->clip() == clip;
}

} // namespace

Routine AudioFader::ramp(Handle<AudioSource> audioSource, float fadeTime, float endVolume) {
    const auto clip = audioSource->clip();
    const float rate = std::abs(endVolume - audioSource->volume) / fadeTime;
    while (isStillValid(audioSource, clip) && audioSource->volume != endVolume) {
        // From 0.3 to 0 in 2 seconds the rate is 0.15 a second. A zero fadeTime jumps to the end,
        // and the rate is not used.
        audioSource->volume =
            fadeTime > 0 ? moveTowards(audioSource->volume, endVolume, rate * Time::deltaTime()) : endVolume;
        co_await nextFrame();
    }
}

Routine AudioFader::FadeOut(Handle<AudioSource> audioSource, float fadeTime, bool clearClip) {
    const auto clip = audioSource->clip();
    co_await ramp(audioSource, fadeTime, 0);
    // The ramp also ends when the source has stopped or changed its clip, and a new sound must not
    // be stopped here.
    if (!isStillValid(audioSource, clip)) co_return;
    audioSource->stop();
    if (clearClip) audioSource->setClip({});
}

Routine AudioFader::FadeIn(Handle<AudioSource> audioSource, float fadeTime, float endVolume) {
    audioSource->volume = 0;
    audioSource->play();
    return ramp(audioSource, fadeTime, endVolume);
}

Routine AudioFader::FadeDown(Handle<AudioSource> audioSource, float fadeTime, float endVolume) {
    // A source already below endVolume keeps its volume.
    return ramp(audioSource, fadeTime, std::min(endVolume, audioSource->volume));
}

Routine AudioFader::FadeUp(Handle<AudioSource> audioSource, float fadeTime, float endVolume) {
    return ramp(audioSource, fadeTime, std::max(endVolume, audioSource->volume));
}

} // namespace tidelark
