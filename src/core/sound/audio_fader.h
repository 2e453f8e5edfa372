// Linear volume ramps. A fade ends by itself when its source stops or gets another clip, and can be stopped.
#pragma once

#include "engine/audio/audio_source.h"

namespace tidelark {

/// Must be kept for as long as its fades run.
class AudioFader : public RoutineHost {
public:
    /// To silence, then stops the source.
    Routine FadeOut(Handle<AudioSource> audioSource, float fadeTime, bool clearClip = false);
    /// Starts the source from silence.
    Routine FadeIn(Handle<AudioSource> audioSource, float fadeTime, float endVolume);
    Routine FadeDown(Handle<AudioSource> audioSource, float fadeTime, float endVolume);
    Routine FadeUp(Handle<AudioSource> audioSource, float fadeTime, float endVolume);

private:
    Routine ramp(Handle<AudioSource> audioSource, float fadeTime, float endVolume);
};

} // namespace tidelark
