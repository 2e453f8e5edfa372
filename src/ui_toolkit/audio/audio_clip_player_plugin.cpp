/*
 * Plays one player's clips through a shared back-end and remembers the sources it started, so that
 * a fade-out reaches only its own sounds. `playClip` takes the next clip and records the source it
 * got; `fadeOut` hands the records that still play to the back-end and keeps their sources in a
 * second set until the stop is reported.
 */
#include "ui_toolkit/audio/audio_clip_player_plugin.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"

namespace tidelark {

Ref<AudioPlayerPlugin> IClipAudioPlayer::createPlugin(const Handle<AnimationAudioPlayer>& animationAudioPlayer) {
    return makeRef<AudioClipPlayerPlugin>(animationAudioPlayer);
}

bool AudioClipPlayerPlugin::StartedSound::isPlaying() const {
    return source && source->isPlaying() && source->clip() == clip;
}

AudioClipPlayerPlugin::AudioClipPlayerPlugin(const Handle<AnimationAudioPlayer>& player)
    : AudioPlayerPlugin(player), audioPlayer(AnimationAudioPlayer::getAudioPlayer<IClipAudioPlayer>()) {
    Random::shared().shuffle(settings().audioClips);
}

void AudioClipPlayerPlugin::playClip() {
    const AudioPlayerSettings& sound = settings();
    if (sound.audioClips.empty()) return;
    lastClipPlayed = nextClip();
    if (!audioPlayer) return;

    // Drops the records of finished sounds first, or the list would grow with each clip played.
    std::erase_if(playingAudioSources, [](const StartedSound& started) { return !started.isPlaying(); });
    if (const auto source = audioPlayer->playSfx(lastClipPlayed, sound.fadeInTime, sound.customVolume, sound.loop))
        playingAudioSources.push_back({source, source->clip()});
}

const Ref<AudioClip>& AudioClipPlayerPlugin::nextClip() {
    auto& clips = settings().audioClips;
    // The index starts at -1, so the first call gives clip 0. With three clips, the fourth call
    // raises it to 3 and begins a new pass.
    if (++audioClipIndex < std::ssize(clips)) return clips[audioClipIndex];

    audioClipIndex = 0;
    Random::shared().shuffle(clips);
    // If the clip just played came out first, another takes its place. When no other clip exists,
    // nothing is swapped and it repeats.
    const auto other = std::ranges::find_if(clips, [this](const auto& clip) { return clip != lastClipPlayed; });
    if (other != clips.end()) std::iter_swap(clips.begin(), other);
    return clips.front();
}

void AudioClipPlayerPlugin::fadeOut() {
    for (const StartedSound& started : std::exchange(playingAudioSources, {})) {
        const auto source = started.source;
        // A failed insert means that the source is already fading, so it is not stopped twice.
        if (!started.isPlaying() || !stoppingAudioSources.insert(source).second || !audioPlayer) continue;
        audioPlayer->stopSfx(source, settings().loop, settings().fadeOutTime,
                             {this, [this, source] { stoppingAudioSources.erase(source); }});
    }
}

} // namespace tidelark
