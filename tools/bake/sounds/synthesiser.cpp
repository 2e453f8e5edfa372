/*
 * Renders notes into samples and mixes them into a track. `perform` runs a sound source, a sum of
 * sine waves or filtered noise, under the note's envelope, and `Track::play` adds the result to
 * the mix. Pitch and loudness are renewed at intervals, while the source is asked for every
 * sample. Reverb works on the mix as it stands, so it comes after the notes, and `master` comes
 * last, since it scales by the loudest sample.
 */
#include "tools/bake/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace tidelark {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float sampleLength = 1.0f / Track::sampleRate;
/// Pitch and loudness change slowly, and are worked out only this often.
constexpr int controlInterval = 16;

struct Overtone {
    float ratio;
    float gain;
    /// How much sooner than the note it dies, per second.
    float damping = 0;
};

std::vector<Overtone> overtonesOf(Voice voice) {
    switch (voice) {
    case Voice::Bell: return {{1, 1}, {2, 0.35f, 3}, {3.01f, 0.14f, 7}, {4.2f, 0.1f, 14}};
    case Voice::Mallet: return {{1, 1}, {3.98f, 0.28f, 26}, {9.2f, 0.05f, 70}};
    case Voice::Pluck: return {{1, 1}, {2, 0.5f, 1.5f}, {3, 0.28f, 3.5f}, {4, 0.14f, 6}, {5, 0.08f, 10}};
    case Voice::Pad: return {{0.998f, 0.6f}, {1.002f, 0.4f}, {2.001f, 0.18f}, {3, 0.05f}};
    case Voice::Reed: return {{1, 1}, {2, 0.45f}, {3, 0.4f}, {4, 0.2f}, {5, 0.14f}, {6, 0.06f}};
    default: return {{1, 1}};
    }
}

// The whole cycles are removed while the count is still a double; as a float, a large count would
// have too few digits left for the phase.
float wave(double cycles) {
    return std::sin(2 * pi * float(cycles - std::floor(cycles)));
}

// A steady note rises as a sine and falls as a cosine, so where its two ends overlap in a loop the
// power stays level. Other notes die away faster: halfway through the decay, exp(-2) * 0.5 leaves
// about 7% of the gain. Tremolo only lowers the loudness, by `depth` at most.
float loudnessAt(const Note& note, float time) {
    const float fall = std::clamp((time - note.attack - note.hold) / note.decay, 0.0f, 1.0f);
    const float rise = std::sin(std::min(time / note.attack, 1.0f) * pi / 2);
    const float envelope =
        note.steady ? rise * std::cos(fall * pi / 2) : rise * rise * std::exp(-4 * fall) * (1 - fall);
    return note.gain * envelope * (1 - note.tremolo.depth * (0.5f + 0.5f * wave(time * note.tremolo.perSecond)));
}

class Tone {
public:
    explicit Tone(Voice voice) : _overtones(overtonesOf(voice)) {}

    // Must be called once every `controlInterval` samples, because each call takes that much
    // time's share of the damping: a damping of 3 leaves about 5% after a second. Overtones close
    // to half the sample rate would fold back as false tones, so they are dropped, and they do not
    // return if the pitch falls again.
    void tune(float pitch) {
        _step = pitch * sampleLength;
        for (Overtone& overtone : _overtones) {
            overtone.gain *= 1 - overtone.damping * controlInterval * sampleLength;
            if (overtone.ratio * _step > 0.45f) overtone.gain = 0;
        }
        std::erase_if(_overtones, [](const Overtone& overtone) { return overtone.gain < 0.001f; });
    }

    float next() {
        _cycles += _step;
        float sum = 0;
        for (const Overtone& overtone : _overtones) sum += overtone.gain * wave(_cycles * overtone.ratio);
        return sum;
    }

private:
    std::vector<Overtone> _overtones;
    double _cycles = 0;
    float _step = 0;
};

/// White noise through a state-variable band-pass filter, about as loud as a tone whatever the band.
class Hiss {
public:
    // `state` belongs to the track and is held by reference, so the next noise note carries on the
    // sequence instead of repeating it.
    Hiss(float resonance, std::uint32_t& state) : _damping(1 / resonance), _state(state) {}

    void tune(float pitch) {
        _frequency = std::tan(pi * std::min(pitch * sampleLength, 0.45f));
        // A narrow or low band lets less of the noise through, and this evens it out. With a
        // resonance of 4 and a `_frequency` of 0.25 the factor is 1.
        _makeUp = std::sqrt(_damping / _frequency);
    }

    float next() {
        _state = _state * 1'664'525 + 1'013'904'223;
        // Read as signed and scaled by 2^-31, the state gives values from -1 to just below 1.
        const float white = float(std::int32_t(_state)) * 0x1p-31f;
        const float band = (_band + _frequency * (white - _low)) / (1 + _frequency * (_frequency + _damping));
        _low += 2 * _frequency * band;
        _band = 2 * band - _band;
        return band * _makeUp;
    }

private:
    float _damping;
    std::uint32_t& _state;
    float _frequency = 0;
    float _makeUp = 0;
    float _band = 0;
    float _low = 0;
};

// `source` is a `Tone` or a `Hiss`; both offer `tune` and `next`. Attack and decay must be above
// zero, since `length` is a divisor here.
std::vector<float> perform(const Note& note, auto source) {
    const float length = note.attack + note.hold + note.decay;
    std::vector<float> samples(std::size_t(length * Track::sampleRate));
    float loudness = 0;
    float slope = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % controlInterval == 0) {
            const float time = float(i) * sampleLength;
            const float vibrato = 1 + note.vibrato.depth * wave(time * note.vibrato.perSecond);
            // The pitch moves evenly in octaves and has been multiplied by `glide` at the end: 0.5
            // falls by one octave.
            source.tune(note.pitch * std::pow(note.glide, time / length) * vibrato);
            // Aims at the loudness of the next control point, so it changes in a straight line
            // between points and steps cause no clicks.
            slope = (loudnessAt(note, time + controlInterval * sampleLength) - loudness) / controlInterval;
        }
        samples[i] = source.next() * (loudness += slope);
    }
    return samples;
}

/// An echo that grows duller each time round.
class Echo {
public:
    explicit Echo(std::size_t delay) : _line(delay) {}

    float next(float input) {
        // The slot holds what was written `delay` calls ago, so the first `delay` results are
        // silence. The averaging removes high tones, and the factor 0.8 makes each round quieter
        // than the last.
        float& slot = _line[_position++ % _line.size()];
        _dull += 0.5f * (slot - _dull);
        slot = input + 0.8f * _dull;
        return _dull;
    }

private:
    std::vector<float> _line;
    std::size_t _position = 0;
    float _dull = 0;
};

} // namespace

Track::Track(float seconds, Ending ending) : _samples(std::size_t(seconds * sampleRate)), _ending(ending) {}

void Track::play(const Note& note) {
    auto position = std::size_t(note.start * sampleRate);
    for (const float sample :
         note.voice == Voice::Noise ? perform(note, Hiss(note.resonance, _noise)) : perform(note, Tone(note.voice))) {
        // Past the end, a track that stops drops the rest of the note, while a loop wraps it round
        // to the start.
        if (position >= _samples.size() && _ending == Ending::Stop) return;
        _samples[position++ % _samples.size()] += sample;
    }
}

void Track::addReverb(float amount) {
    // The delays share no common factor, so the echoes seldom fall together and ring as one tone.
    std::vector<Echo> echoes{Echo(887), Echo(1013), Echo(1153), Echo(1297), Echo(1459), Echo(1613)};
    const auto room = [&](float dry) {
        float wet = 0;
        for (Echo& echo : echoes) wet += echo.next(dry);
        return wet / float(echoes.size());
    };
    // A loop begins with the echoes of its own end. Its last two seconds, or all of it when
    // shorter, are played into the echoes first and the result is thrown away. This must precede
    // the mixing, which overwrites the dry samples.
    if (_ending == Ending::Loop)
        for (const float sample : std::span(_samples).last(std::min<std::size_t>(_samples.size(), 2 * sampleRate)))
            room(sample);
    for (float& sample : _samples) sample += amount * room(sample);
}

Waveform Track::master(float peak) const {
    constexpr float fadeOutSamples = 0.02f * sampleRate;
    // Starts above zero so that a silent track does not divide by zero.
    float loudest = 1e-6f;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));

    Waveform waveform{.sampleRate = sampleRate};
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // Notes may be cut off at the end of a track that stops, so its last 0.02 seconds fade
        // out. A loop gets no fade, as its end runs into its start.
        const float fade = _ending == Ending::Loop ? 1 : std::min(float(_samples.size() - i) / fadeOutSamples, 1.0f);
        waveform.samples.push_back(std::int16_t(_samples[i] / loudest * peak * fade * 32'767));
    }
    return waveform;
}

} // namespace tidelark
