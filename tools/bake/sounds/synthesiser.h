// A small synthesiser: notes of a few voices, mixed onto one track.
#pragma once

#include "engine/audio/wav.h"

#include <vector>

namespace tidelark {

enum class Voice { Sine, Bell, Mallet, Pluck, Pad, Reed, Noise };

struct Wobble {
    float perSecond = 0;
    float depth = 0;
};

/// Times are in seconds and pitches in hertz. Noise is filtered to a band around its pitch.
struct Note {
    Voice voice = Voice::Sine;
    float start = 0;
    float gain = 1;
    float pitch = 440;
    /// The pitch glides to this multiple of itself.
    float glide = 1;
    float attack = 0.004f;
    float hold = 0;
    float decay = 0.2f;
    /// How narrow a noise's band is.
    float resonance = 0.7f;
    Wobble vibrato;
    Wobble tremolo;
    /// Fades out as it faded in, so that on a loop its end and its start add up to an even sound.
    bool steady = false;
};

class Track {
public:
    static constexpr int sampleRate = 32'000;

    enum class Ending { Stop, Loop };

    /// On a loop, whatever rings past the end sounds at the start.
    Track(float seconds, Ending ending);

    void play(const Note& note);
    void addReverb(float amount);
    Waveform master(float peak) const;

private:
    std::vector<float> _samples;
    Ending _ending;
    std::uint32_t _noise = 1;
};

} // namespace tidelark
