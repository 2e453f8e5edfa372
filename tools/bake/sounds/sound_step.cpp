// Plays a sound's recipe on the synthesiser. docs/sounds.md describes the recipes.
#include "engine/math/random.h"
#include "tools/bake/bake_step.h"
#include "tools/bake/sounds/synthesiser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace tidelark {
namespace {

// The position in `names` becomes the value of the enum, so the list must keep the order of
// `Voice`.
Voice readVoice(const Yaml& name) {
    static const std::vector<std::string> names{"sine", "bell", "mallet", "pluck", "pad", "reed", "noise"};
    const auto found = std::ranges::find(names, name.text());
    if (found == names.end()) name.failUnknown("voice", name.text(), names);
    return Voice(found - names.begin());
}

Wobble readWobble(const Yaml& pair) {
    return pair ? Wobble{pair.at(0).number(), pair.at(1).number()} : Wobble{};
}

// The test is written as a negation so that NaN fails too. Zero must not pass, because the
// synthesiser divides by attack, decay and resonance.
float readPositive(const Yaml& value, float fallback) {
    const float number = value.number(fallback);
    if (!(number > 0)) value.fail("this must be above zero");
    return number;
}

/// "A4" is 440 Hz, and "F#5" is a sharp.
float pitchOf(std::string_view name, const Yaml& place) {
    constexpr std::string_view scale = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (name.size() != (sharp ? 3 : 2) || scale.find(name[0]) == scale.npos || !std::isdigit(name.back()))
        place.fail(fmt::format("'{}' is not a note", name));
    // The index in `scale` is the number of semitones above C, with spaces for the black keys.
    // "A4" gives 9 + 0 + 0 - 9 = 0, thus 440 Hz; "F#5" gives 5 + 1 + 12 - 9 = 9, about 740 Hz.
    const int semitones = int(scale.find(name[0])) + sharp + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(float(semitones) / 12);
}

Note readNote(const Yaml& layer, float length) {
    // A negative start is raised to 0, because `Track::play` turns it into an unsigned index.
    Note note{.voice = readVoice(layer.at("voice")), .start = std::max(layer["at"].number(0), 0.0f)};
    note.gain = layer["gain"].number(note.gain);
    note.pitch = readPositive(layer["pitch"], note.pitch);
    note.glide = readPositive(layer["glide"], note.glide);
    note.attack = readPositive(layer["attack"], note.attack);
    note.hold = std::max(layer["hold"].number(0), 0.0f);
    note.decay = readPositive(layer["decay"], note.decay);
    note.resonance = readPositive(layer["resonance"], note.resonance);
    note.vibrato = readWobble(layer["vibrato"]);
    note.tremolo = readWobble(layer["tremolo"]);
    note.steady = layer["steady"].boolean(false);
    // A steady note lasts longer than the track by its decay, so that in a loop its end fades out
    // over its own beginning. At a length of 2, attack and decay are 0.5 and hold is 1.5: the last
    // 0.5 of 2.5 seconds wraps round to the start. This replaces the attack, hold and decay read
    // above.
    if (note.steady) {
        note.attack = note.decay = std::min(length / 4, 1.0f);
        note.hold = length - note.attack;
    }
    return note;
}

/// The layer's tune, or its one note, as many times as it repeats.
std::vector<Note> readPhrase(const Yaml& layer, float length) {
    Note note = readNote(layer, length);
    const float step = readPositive(layer["step"], 0.1f);
    const std::string tune = layer["notes"].text("");
    std::vector<Note> phrase;
    // `note.start` runs on through all passes, so each repeat begins where the last one ended.
    for (std::int64_t pass = layer["repeat"].integer(1); pass > 0; --pass) {
        if (tune.empty()) {
            phrase.push_back(note);
            note.start += step;
        }
        for (const auto word : std::views::split(tune, ' ')) {
            const std::string_view chord(word.begin(), word.end());
            // A bar line, or the nothing between two spaces, takes no time.
            if (chord.empty() || chord == "|") continue;
            // "C4+E4" starts two notes together. "." splits into no names and so is a rest: it
            // adds no note, but the start still moves on by a step.
            for (const auto name : std::views::split(chord == "." ? "" : chord, '+')) {
                note.pitch = pitchOf({name.begin(), name.end()}, layer["notes"]);
                phrase.push_back(note);
            }
            note.start += step;
        }
    }
    return phrase;
}

void playLayer(const Yaml& layer, float length, Track& track, Random& random) {
    layer.allowOnly({"voice", "at", "gain", "pitch", "glide", "attack", "hold", "decay", "resonance", "vibrato",
                     "tremolo", "steady", "notes", "step", "repeat", "scatter", "within", "detune"});
    const std::vector<Note> phrase = readPhrase(layer, length);
    if (!layer["scatter"]) {
        for (const Note& note : phrase) track.play(note);
        return;
    }

    const std::int64_t count = layer["scatter"].integer();
    // Each repetition gets a slot of its own, which spreads them evenly yet not regularly. With 4
    // within 2 seconds a slot is 0.5, and repetition 2 is delayed by 1.0 plus a random part of
    // 0.5.
    const float slot = readPositive(layer["within"], length) / float(count);
    for (std::int64_t i = 0; i < count; ++i) {
        const float delay = slot * (float(i) + random.value());
        // `detune` is in octaves. It is drawn once for the whole phrase, so the notes of a chord
        // keep their intervals.
        const float detune = std::exp2(layer["detune"].number(0) * random.range(-1.0f, 1.0f));
        const float gain = random.range(0.35f, 1.0f);
        for (Note note : phrase) {
            note.start += delay;
            note.pitch *= detune;
            note.gain *= gain;
            track.play(note);
        }
    }
}

void bakeSound(BakeJob& job) {
    const Yaml recipe = job.yaml();
    recipe.allowOnly({"length", "loop", "peak", "reverb", "layers"});
    // The floor keeps the length above zero, which a steady note's decay and the default of
    // `within` need.
    const float length = std::max(recipe.at("length").number(), 0.01f);
    Track track(length, recipe["loop"].boolean(false) ? Track::Ending::Loop : Track::Ending::Stop);
    // A fixed seed makes a recipe sound the same on each bake. The layers share the generator, so
    // a change to one scattered layer alters the draws of those after it.
    Random random(1);
    for (const Yaml& layer : recipe.at("layers")) playLayer(layer, length, track, random);
    if (recipe["reverb"]) track.addReverb(recipe["reverb"].number());
    // A peak above 1 would overflow the 16-bit samples in `master`.
    job.addResource(job.resourcePath() + ".wav", encodeWav(track.master(std::min(recipe["peak"].number(0.5f), 1.0f))));
}

const BakeStep soundStep({.suffix = ".sound.yaml", .code = {"tools/bake/sounds"}, .run = bakeSound});

} // namespace
} // namespace tidelark
