// Back-ends that play clips, and their plug-in. It plays a player's clips in shuffled passes, and never begins a pass
// with the clip that ended the one before.
#pragma once

#include "ui_toolkit/audio/animation_audio_player.h"

#include <unordered_set>

namespace tidelark {

class IClipAudioPlayer : public IAudioPlayerBase {
public:
    Ref<AudioPlayerPlugin> createPlugin(const Handle<AnimationAudioPlayer>& animationAudioPlayer) override;
    /// Empty when it plays nothing.
    virtual Handle<AudioSource> playSfx(const Ref<AudioClip>& audioClip, float fadeInTime, float volume, bool loop) = 0;
    virtual void stopSfx(const Handle<AudioSource>& playingAudioSource, bool isLooping, float fadeOutTime,
                         const Action<>& onStoppedCB) = 0;

protected:
    ~IClipAudioPlayer() = default;
};

class AudioClipPlayerPlugin : public AudioPlayerPlugin {
public:
    explicit AudioClipPlayerPlugin(const Handle<AnimationAudioPlayer>& player);

    void playClip() override;
    void fadeOut() override;

private:
    struct StartedSound {
        Handle<AudioSource> source;
        Ref<AudioClip> clip;

        /// The source may have been given to another sound since.
        bool isPlaying() const;
    };

    const Ref<AudioClip>& nextClip();

    Handle<IClipAudioPlayer> audioPlayer;
    int audioClipIndex = -1;
    Ref<AudioClip> lastClipPlayed;
    std::vector<StartedSound> playingAudioSources;
    std::unordered_set<Handle<AudioSource>> stoppingAudioSources;
};

} // namespace tidelark
