// The two back-ends of the interface's sound players: the game's, and one for scenes without the sound manager.
#pragma once

#include "core/sound/audio_fader.h"
#include "core/startup/scene_object_singleton.h"
#include "ui_toolkit/audio/audio_clip_player_plugin.h"

namespace tidelark {

// Looks up the sound manager at each call and keeps no sources itself, so calls made without a
// manager do nothing.
class AnimationAudioPlayerSoundManagerAdapter : public SceneObjectSingleton<AnimationAudioPlayerSoundManagerAdapter>,
                                                public IClipAudioPlayer {
public:
    Handle<AudioSource> playSfx(const Ref<AudioClip>& audioClip, float fadeInTime, float volume, bool loop) override;
    void stopSfx(const Handle<AudioSource>& playingAudioSource, bool isLooping, float fadeOutTime,
                 const Action<>& onStoppedCB) override;

    void onStart() override;
    void onDestroy() override;
};

// Plays on a fixed pool of its own sources, which caps how many sounds can run at once.
class EditorAudioManager : public Component, public IClipAudioPlayer {
public:
    // Copied to fill the pool in onCreate, so a template set later changes nothing.
    Handle<AudioSource> sfxTemplate;

    /// Does not fade in.
    Handle<AudioSource> playSfx(const Ref<AudioClip>& audioClip, float fadeInTime, float volume, bool loop) override;
    // Ignores `isLooping`, as looping and single sounds share the pool and stop the same way.
    void stopSfx(const Handle<AudioSource>& playingAudioSource, bool isLooping, float fadeOutTime,
                 const Action<>& onStoppedCB) override;

    void onCreate() override;
    void onDestroy() override;

private:
    Routine fadeOutAndStop(Handle<AudioSource> source, float seconds, Action<> onStopped);

    // Filled in onCreate; playSfx takes the first free one in order.
    std::vector<Handle<AudioSource>> sfxAudioSources;
    AudioFader _fader;
};

} // namespace tidelark
