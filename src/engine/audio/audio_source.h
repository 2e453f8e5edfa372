// Plays one clip at a time. Playback is timed by the game's real-time clock, so it is the same with no sound device.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tidelark {

class AudioVoice;
struct VoiceSettings;

enum class Rolloff { Logarithmic, Linear };

/// How a source colours and places whatever it plays.
struct AudioSourceSettings {
    float pitch = 1;
    /// From -1, left, to 1, right.
    float stereoPan = 0;
    /// 0 is heard alike everywhere; 1 is heard from the source's node.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    /// Full volume inside the first distance, and no quieter beyond the second.
    float minDistance = 1;
    float maxDistance = 500;
};

/// Where placed sounds are heard from. Without one, that is the world's origin.
class AudioListener : public Component {
public:
    void onEnable() override;
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Sends the sources of this run to `device`. Until then, and with null, they are silent.
    static void useDevice(std::shared_ptr<AudioDevice> device);

    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    AudioSourceSettings settings;

    const Ref<AudioClip>& clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void setClip(Ref<AudioClip> clip);

    /// From the start. Does nothing without a clip, or while the source is switched off.
    void play();
    void stop();
    bool isPlaying() const { return _playing; }
    /// Seconds into the clip.
    float time() const { return float(_time); }

    void onEnable() override;
    void onDisable() override { stop(); }
    void onApplicationPause(bool paused) override;
    /// The engine calls it once a frame.
    void advance();

private:
    DESCRIBED;

    VoiceSettings voiceSettings() const;

    Ref<AudioClip> _clip;
    std::unique_ptr<AudioVoice> _voice;
    double _time = 0;
    bool _playing = false;
    bool _starting = false;
};

} // namespace tidelark
