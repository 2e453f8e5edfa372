/*
 * Gives sound players two ways to start and stop a clip: through the sound manager, or on a pool
 * of sources owned here. Each back-end registers itself with AnimationAudioPlayer as it comes up
 * and withdraws when destroyed. Playing returns the source in use, and the caller hands that
 * handle back to stop the sound.
 */
#include "ui_toolkit/audio/audio_back_ends.h"

#include "core/sound/sound_manager.h"
#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "platform/log.h"
#include "ui_toolkit/tween/ui_util.h"

namespace tidelark {

DESCRIBE(AnimationAudioPlayerSoundManagerAdapter, Component) {}

DESCRIBE(EditorAudioManager, Component) {
    FIELD(sfxTemplate);
}

Handle<AudioSource> AnimationAudioPlayerSoundManagerAdapter::playSfx(const Ref<AudioClip>& audioClip, float fadeInTime,
                                                                     float volume, bool loop) {
    const auto sound = SoundManager::instance();
    if (!sound) return {};
    return loop ? sound->loopSfx(audioClip, fadeInTime, volume) : sound->playSfx(audioClip, fadeInTime, volume);
}

void AnimationAudioPlayerSoundManagerAdapter::stopSfx(const Handle<AudioSource>& playingAudioSource, bool isLooping,
                                                      float fadeOutTime, const Action<>& onStoppedCB) {
    const auto sound = SoundManager::instance();
    if (!sound) return;
    // The manager has separate calls for looping and single sounds, so `isLooping` must match the
    // `loop` given when the sound was started.
    if (isLooping) sound->stopLoopingSfx(playingAudioSource, fadeOutTime, false, onStoppedCB);
    else sound->stopSfx(playingAudioSource, fadeOutTime, onStoppedCB);
}

void AnimationAudioPlayerSoundManagerAdapter::onStart() {
    AnimationAudioPlayer::addAudioPlayer(this);
}

void AnimationAudioPlayerSoundManagerAdapter::onDestroy() {
    AnimationAudioPlayer::removeAudioPlayer(this);
    // This override replaces the singleton's own onDestroy, so that one has to be called here.
    SceneObjectSingleton::onDestroy();
}

void EditorAudioManager::onCreate() {
    constexpr int poolSize = 10;
    AnimationAudioPlayer::addAudioPlayer(this);
    // Without a template the pool stays empty, and a playSfx call with a clip then ends in the
    // logged error.
    for (int i = 0; sfxTemplate && i < poolSize; ++i)
        UIUtil::resetTransform(sfxAudioSources.emplace_back(instantiate(sfxTemplate, node()))->node());
}

void EditorAudioManager::onDestroy() {
    AnimationAudioPlayer::removeAudioPlayer(this);
}

Handle<AudioSource> EditorAudioManager::playSfx(const Ref<AudioClip>& audioClip, float, float volume, bool loop) {
    if (!audioClip) return {};
    for (const auto& source : sfxAudioSources) {
        // A source is free once it stops playing or loses its clip. With ten sounds running, an
        // eleventh is refused and logged, and none is cut short.
        if (source->isPlaying() && source->clip()) continue;
        source->volume = volume;
        source->loop = loop;
        source->setClip(audioClip);
        source->play();
        return source;
    }
    logError("No AudioSources available.");
    return {};
}

void EditorAudioManager::stopSfx(const Handle<AudioSource>& playingAudioSource, bool, float fadeOutTime,
                                 const Action<>& onStoppedCB) {
    // An empty handle or a source without a clip is passed over, and the callback is not called.
    if (playingAudioSource && playingAudioSource->clip()) fadeOutAndStop(playingAudioSource, fadeOutTime, onStoppedCB);
}

// The handle and callback are taken by value because the routine can outlast the references its
// caller was given.
Routine EditorAudioManager::fadeOutAndStop(Handle<AudioSource> source, float seconds, Action<> onStopped) {
    // The fader leaves a source alone that has been given to another sound meanwhile.
    if (seconds > 0) co_await _fader.FadeOut(source, seconds, true);
    else source->setClip({});
    // Reached after the fade, or at once for zero seconds, where dropping the clip is what frees
    // the source for the pool.
    onStopped();
}

} // namespace tidelark
