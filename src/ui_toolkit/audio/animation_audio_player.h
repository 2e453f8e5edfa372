// Plays a sound of the interface, when code asks or when an animation sets `play`. The work is done by the back-ends
// that were registered when the player was made, through one plug-in each.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class AnimationAudioPlayer;
class AudioClip;
class AudioSource;

struct AudioPlayerSettings {
    /// One is chosen for each play.
    std::vector<Ref<AudioClip>> audioClips;
    /// For back-ends that play by name.
    std::string audioClipId;
    bool loop = false;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    /// Always play to the end.
    bool doNotInterrupt = false;
    float customVolume = 1;
};

class AudioPlayerPlugin : public Object {
public:
    explicit AudioPlayerPlugin(const Handle<AnimationAudioPlayer>& player) : animationAudioPlayer(player) {}

    virtual void playClip() = 0;
    virtual void fadeOut() = 0;
    virtual void cleanup() {}

protected:
    AudioPlayerSettings& settings() const;
    std::string ownerName() const;

private:
    Handle<AnimationAudioPlayer> animationAudioPlayer;
};

class IAudioPlayerBase {
public:
    virtual Ref<AudioPlayerPlugin> createPlugin(const Handle<AnimationAudioPlayer>& animationAudioPlayer) = 0;

protected:
    ~IAudioPlayerBase() = default;
};

class IStringIdAudioPlayer : public IAudioPlayerBase {
public:
    virtual void playSfx(const std::string& audioClipId, float fadeInTime, float volume, bool loop) = 0;
    virtual void stopSfx(const std::string& audioClipId, bool isLooping, float fadeOutTime,
                         const Action<>& onStoppedCB) = 0;

protected:
    ~IStringIdAudioPlayer() = default;
};

class AnimationAudioPlayer : public Component, public AudioPlayerSettings {
public:
    AnimationAudioPlayer() = default;
    explicit AnimationAudioPlayer(const AudioPlayerSettings& settings) : AudioPlayerSettings(settings) {}

    /// A back-end is a component that implements IAudioPlayerBase.
    static void addAudioPlayer(const Handle<Component>& audioPlayer);
    static void removeAudioPlayer(const Handle<Component>& audioPlayer);
    /// The first registered back-end of that kind.
    template <class T>
    static Handle<T> getAudioPlayer() {
        for (const auto& audioPlayer : audioPlayers)
            if (T* const found = dynamic_cast<T*>(audioPlayer.get())) return {found, audioPlayer.lifetime()};
        return {};
    }

    /// A change takes effect in the next update.
    bool play = false;

    void playClip();
    void fadeOut();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    static inline thread_local std::vector<Handle<Component>> audioPlayers;

    std::vector<Ref<AudioPlayerPlugin>> audioPlugIns;
    bool lastPlay = false;
};

} // namespace tidelark
