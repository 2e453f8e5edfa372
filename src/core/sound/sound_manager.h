// The game's one music source and its pool of ten effect sources, with the player's two switches.
// Nothing here fails: a missing clip or a full pool gives an empty handle, and without its templates it is silent.
#pragma once

#include "core/sound/audio_fader.h"
#include "core/startup/scene_object_singleton.h"

#include <unordered_map>

namespace tidelark {

enum class SfxVolumeState { Normal, Ducked, Muted };

class SoundManager : public SceneObjectSingleton<SoundManager> {
public:
    using Source = Handle<AudioSource>;

    Source sfxSourceTemplate;
    Source musicSourceTemplate;
    float sfxOnVolumeLevelWhenDucked = 0.2f;
    float loopingSfxOnVolumeLevelWhenDucked = 0.05f;
    float sfxOnVolumeLevelWhenMuted = 0;

    /// The switches are kept per player; before login, those of the last one apply.
    void setUserId(const std::string& id);
    bool isMusicOn() const;
    bool isSfxOn() const;
    void setMusicState(bool on);
    void setSfxState(bool on);
    void resetUserSettings();

    /// Other music fades out first.
    void playMusic(const Ref<AudioClip>& clip, float fadeTime = 0);
    void stopMusic(float fadeTime = 0);

    /// A one-shot does not fade. The forms that take a source play its clip from its place, on a pool source.
    Source playSfx(const Ref<AudioClip>& clip, float fadeTime = 0, float baseVolume = 1);
    Source playSfx(const Source& audioSource, float fadeTime = 0, float baseVolume = 1);
    /// Refuses a clip that already loops, unless it is a placed sound.
    Source loopSfx(const Ref<AudioClip>& clip, float fadeTime = 0, float baseVolume = 1, Source audioSource = {});
    Source loopSfx(const Source& audioSource, float fadeTime = 0, float baseVolume = 1);
    void stopSfx(const Source& sfxSource, float fadeTime = 0, const Action<>& cb = {});
    void stopLoopingSfx(const Source& sfxSource, float fadeTime = 0, bool letFinish = false, const Action<>& cb = {});
    void stopAllLoopingSfx(float fadeTime = 0);
    bool isPlaying(const Ref<AudioClip>& clip) const;
    Source getSfxAudioSource(const Ref<AudioClip>& clip) const;

    // For the length of an advert or a fanfare; the switches stay as they are.
    void muteMusic();
    void restoreMutedMusic();
    void muteSFX();
    void restoreMutedSFX();
    void duckSfx();
    void restoreDuckedSfx();

    void onStart() override;
    void onDestroy() override;

private:
    std::string keyOf(std::string_view suffix) const;
    void storeSwitch(std::string_view suffix, bool on);
    void applyPreferences();
    float musicVolume() const;
    float sfxVolume() const;
    void setMusicVolume();
    void setSfxVolumes(float volume);
    std::vector<Source> allSfxSources() const;
    Source takeFreeSource(const Source& like = {});
    Source playOnce(const Source& source, const Ref<AudioClip>& clip, float baseVolume);
    Source startLoop(const Source& source, const Ref<AudioClip>& clip, float fadeTime, float baseVolume);
    bool isLooping(const Ref<AudioClip>& clip) const;
    Routine endLoop(Source source, float fadeTime, bool letFinish, Action<> cb);
    /// Whether a piece was waiting for the one before it to fade out.
    bool dropNextMusic();
    void startMusic(const Ref<AudioClip>& clip, float fadeTime);

    std::string userId;
    Source musicSource;
    std::vector<Source> sfxSources;
    std::vector<Source> loopingSfxSources;
    AudioFader _fader;
    Routine musicFadeRoutine;
    bool _musicFadingIn = false;
    std::optional<Promise<>> _nextMusic;
    std::unordered_map<Source, Routine> _fadeIns;
    bool isMusicTemporarilyMuted = false;
    SfxVolumeState sfxVolumeState = SfxVolumeState::Normal;
};

} // namespace tidelark
