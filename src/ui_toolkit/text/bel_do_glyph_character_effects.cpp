/*
 * Animates a label's characters on or off, one after another, by editing their poses.
 * PrepareForTweenOn puts the characters at their starting values, and TweenOn brings them from
 * there to rest; TweenOff moves them from their present pose to the off values. Both build a
 * single sequence through Timeline, which keeps the current character and the delay summed so far.
 * _hasBeenSet records that the label has been posed or played, so that onStart does not pose it
 * again.
 */
#include "ui_toolkit/text/bel_do_glyph_character_effects.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/sequence.h"

namespace tidelark {

using Effects = BelDoGlyphCharacterEffects;

DESCRIBE(Effects::GeneralParameters) {
    FIELDS(startDelay, delayBetweenCharacters);
}

DESCRIBE(Effects::Parameters, TweenTiming) {
    FIELDS(active, ignoreDelayBetweenCharacters, loops, loopType, punchVibrato, punchElasticity, color, scale, offset,
           rotation);
}

DESCRIBE(Effects::EffectBeginEvents) {
    FIELDS(onFadeBegin, onColorBegin, onScaleBegin, onOffsetBegin, onRotationBegin);
}

DESCRIBE(Effects::EffectCompleteEvents) {
    FIELDS(onFadeComplete, onColorComplete, onScaleComplete, onOffsetComplete, onRotationComplete);
}

DESCRIBE(Effects, BelTweener) {
    FIELDS(glyphLabel, generalONParameters, fadeONParameters, colorONParameters, scaleONParameters, offsetONParameters,
           rotationONParameters, scaleONPunchParameters, offsetONPunchParameters, rotationONPunchParameters,
           effectONBeginEvents, effectONCompleteEvents);
    FIELDS(generalOFFParameters, fadeOFFParameters, colorOFFParameters, scaleOFFParameters, offsetOFFParameters,
           rotationOFFParameters, scaleOFFPunchParameters, offsetOFFPunchParameters, rotationOFFPunchParameters,
           effectOFFBeginEvents, effectOFFCompleteEvents);
    METHOD(PrepareForTweenOn);
}

namespace {

/// The pose of one character, which may be gone if the text changes under a running timeline.
struct Character {
    Handle<Label> label;
    int index;

    // Checked at each access, because the tweens keep the index while the text may become shorter.
    bool exists() const { return label && index < label->characterCount(); }
    CharacterPose read() const { return exists() ? label->pose(index) : CharacterPose(); }
    // A pose without a colour of its own shows the label's colour, and white stands in when the
    // label is gone.
    Color color() const { return read().color.value_or(label ? label->color() : Color::white); }
    void write(Vector3 CharacterPose::* part, Vector3 value) const {
        if (exists()) label->editPose(index).*part = value;
    }
    void setColor(Color color) const {
        if (exists()) label->editPose(index).color = color;
    }
};

// Takes off whole turns, leaving at most half a turn either way: 270 becomes 270 - 360 = -90, and
// 720 becomes 0.
Vector3 shortestTurn(Vector3 degrees) {
    return degrees - 360.0f * glm::round(degrees / 360.0f);
}

} // namespace

/// Adds the effects of one character after another to a sequence.
class Effects::Timeline {
public:
    enum class Direction { On, Off };
    using Part = Vector3 CharacterPose::*;
    using Notice = const Event<Vector2>*;

    Timeline(Effects& owner, Direction direction) : sequence(&owner), _owner(owner), _direction(direction) {}

    Sequence sequence;

    // Must come before the effects of a character, which read both values. The step adds up: with
    // 0.1 per character the third call in a row has 0.1 more than the second.
    void goTo(int character, float step) {
        _character = {_owner.glyphLabel, character};
        _step += step;
    }

    void fade(const Parameters& effect, float alpha, Notice begin, Notice complete, float lateBy = 0) {
        if (!effect.active) return;
        // Replaces the alpha alone and reads the colour afresh each time, so that a tint running
        // alongside is kept.
        const auto set = [character = _character](float value) {
            character.setColor(character.color().withAlpha(value));
        };
        add(effect,
            tweenTo(
                &_owner, [character = _character] { return character.color().a; }, set, alpha, effect.duration),
            begin, complete, lateBy);
    }

    // The alpha is left to the fade, which may be running at the same time.
    void tint(const Parameters& effect, Color to, Notice begin, Notice complete) {
        if (!effect.active) return;
        const auto set = [character = _character](Color value) {
            character.setColor(value.withAlpha(character.color().a));
        };
        add(effect,
            tweenTo(
                &_owner, [character = _character] { return character.color(); }, set, to, effect.duration),
            begin, complete);
    }

    void move(const Parameters& effect, Part part, Vector3 to, Notice begin, Notice complete) {
        if (effect.active)
            add(effect, tweenTo(&_owner, getter(part), setter(part), to, effect.duration), begin, complete);
    }

    // Sends no notices, and loops in both directions, since it does not go through add.
    void punch(const Parameters& effect, Part part, Vector3 amount) {
        if (!effect.active) return;
        const Wobble wobble(amount, effect.duration, Punch{effect.punchVibrato, effect.punchElasticity});
        insert(effect, looped(effect, tweenWobble(getter(part), setter(part), wobble, effect.duration)), 0);
    }

private:
    Callback<Vector3()> getter(Part part) const {
        return {&_owner, [character = _character, part] { return character.read().*part; }};
    }
    Action<Vector3> setter(Part part) const {
        return {&_owner, [character = _character, part](Vector3 value) { character.write(part, value); }};
    }

    static Tween looped(const Parameters& effect, const Tween& tween) {
        // A count below zero means endless and is passed as the largest int, so the tween put into
        // the sequence still has a finite count.
        return tween.loops(effect.loops < 0 ? std::numeric_limits<int>::max() : effect.loops, effect.loopType);
    }

    // Returns the start time, from which add works out its notices. With a step of 0.2, a
    // startDelay of 0.5 and lateBy 0.3 the tween starts at 1.0, or at 0.8 when the effect ignores
    // the delay between characters.
    float insert(const Parameters& effect, const Tween& tween, float lateBy) {
        const float at = (effect.ignoreDelayBetweenCharacters ? 0 : _step) + effect.startDelay + lateBy;
        sequence.insert(at, tween.ease(effect.easeMethod, effect.easeCurve));
        return at;
    }

    void add(const Parameters& effect, const Tween& tween, Notice begin, Notice complete, float lateBy = 0) {
        // Effects loop only on the way on; on the way off each of these plays once.
        const float at = insert(effect, _direction == Direction::On ? looped(effect, tween) : tween, lateBy);
        notify(at, begin);
        // Marks the end of the first pass, not of all loops: a start at 1.0 with a duration of 0.5
        // and three loops gives notice at 1.5.
        notify(at + effect.duration, complete);
    }

    void notify(float at, Notice notice) {
        // Decided while the timeline is built, so a listener added to an unused event afterwards
        // is first heard on the next run.
        if (notice->wires.empty() && notice->listenerCount() == 0) return;
        // Keeps the index rather than a position, so the place is looked up in the layout when the
        // notice is due. The notice points at an event inside the owner.
        sequence.insertCallback(at, &_owner, [owner = &_owner, index = _character.index, notice] {
            owner->DoCharacterLocationEvent(index, *notice);
        });
    }

    Effects& _owner;
    Direction _direction;
    Character _character{};
    float _step = 0;
};

void Effects::onStart() {
    // A TweenOn, TweenOff or SetOn before the start has already decided the pose, and preparing
    // again would overwrite it.
    if (!_hasBeenSet) PrepareForTweenOn();
}

// The results are indices into the whole layout, so they can have gaps; invisible characters get
// no effects and add no step.
std::vector<int> Effects::visibleCharacters() const {
    std::vector<int> visible;
    const auto& characters = glyphLabel->layout().characters;
    for (int index = 0; index < int(characters.size()); ++index)
        if (characters[index].visible) visible.push_back(index);
    return visible;
}

// Scales x by the distance from the middle of the text, and gives y to all alike. With five
// characters the middle is 2, so an x of 10 gives -20, 0 and 20 for characters 0, 2 and 4.
Vector3 Effects::spread(int character, Vector2 offset) const {
    const float center = float(glyphLabel->characterCount() - 1) * 0.5f;
    return {(float(character) - center) * offset.x, offset.y, 0};
}

void Effects::DoCharacterLocationEvent(int character, const Event<Vector2>& event) const {
    const auto& characters = glyphLabel->layout().characters;
    // The text may have become shorter since the notice was planned; the event is then dropped.
    if (character < int(characters.size())) event(characters[character].center());
}

void Effects::PrepareForTweenOn() {
    _hasBeenSet = true;
    // Clears what an earlier run left, since the lines below set only the parts whose effect is
    // active.
    glyphLabel->resetPoses();
    // Without a tint the characters start in the label's own colour, made opaque so that an
    // earlier SetOff does not carry over.
    const Color start = colorONParameters.active ? colorONParameters.color : glyphLabel->color().withAlpha(1);
    for (const int character : visibleCharacters()) {
        auto& pose = glyphLabel->editPose(character);
        // With neither effect active the pose gets no colour and goes on following the label's.
        if (fadeONParameters.active || colorONParameters.active)
            pose.color = fadeONParameters.active ? start.withAlpha(0) : start;
        if (scaleONParameters.active) pose.scale = {scaleONParameters.scale, 1};
        if (offsetONParameters.active) pose.offset = spread(character, offsetONParameters.offset);
        if (rotationONParameters.active) pose.rotation = shortestTurn(rotationONParameters.rotation);
    }
}

void Effects::TweenOn() {
    BelTweener::TweenOn();
    // SetOff leaves the label's alpha at 0. It has to be raised before the poses and the tint
    // below, which take their colours from the label.
    glyphLabel->setAlpha(1);
    PrepareForTweenOn();

    const auto& begin = effectONBeginEvents;
    const auto& end = effectONCompleteEvents;
    Timeline timeline(*this, Timeline::Direction::On);
    for (const int character : visibleCharacters()) {
        // Character 0 starts without a step. With a delay of 0.1 and characters 0, 1 and 3
        // visible, the steps are 0, 0.1 and 0.2.
        timeline.goTo(character, character > 0 ? generalONParameters.delayBetweenCharacters : 0);
        timeline.fade(fadeONParameters, 1, &begin.onFadeBegin, &end.onFadeComplete);
        // Ends at the label's own colour, after starting from the effect's colour in
        // PrepareForTweenOn.
        timeline.tint(colorONParameters, glyphLabel->color(), &begin.onColorBegin, &end.onColorComplete);
        timeline.move(scaleONParameters, &CharacterPose::scale, Vector3(1), &begin.onScaleBegin, &end.onScaleComplete);
        // The amount has no z, as this is a flat scale; the same holds on the way off.
        timeline.punch(scaleONPunchParameters, &CharacterPose::scale, {scaleONPunchParameters.scale, 0});
        timeline.move(offsetONParameters, &CharacterPose::offset, {}, &begin.onOffsetBegin, &end.onOffsetComplete);
        timeline.punch(offsetONPunchParameters, &CharacterPose::offset,
                       spread(character, offsetONPunchParameters.offset));
        timeline.move(rotationONParameters, &CharacterPose::rotation, {}, &begin.onRotationBegin,
                      &end.onRotationComplete);
        // An amount to swing by and not a target angle, so it is not shortened as the rotation in
        // PrepareForTweenOn is.
        timeline.punch(rotationONPunchParameters, &CharacterPose::rotation, rotationONPunchParameters.rotation);
    }
    // Goes in front of the finished sequence, so the effects and their notices are all put off
    // together.
    tween = timeline.sequence.prependInterval(generalONParameters.startDelay)
                .loops(loops, loopType)
                .onComplete(this, &Effects::DoONComplete);
}

void Effects::TweenOff() {
    BelTweener::TweenOff();
    // Keeps a later onStart from putting the characters back at the start of the way on.
    _hasBeenSet = true;

    const auto& begin = effectOFFBeginEvents;
    const auto& end = effectOFFCompleteEvents;
    // Holds the fade back by the length of the tint, so the new colour can be seen before the
    // character vanishes: a tint of 0.3 starts the fade 0.3 later.
    const float afterTheColour = colorOFFParameters.active ? colorOFFParameters.duration : 0;
    Timeline timeline(*this, Timeline::Direction::Off);
    for (const int character : visibleCharacters()) {
        // Unlike in TweenOn, the first character waits one step as well: with 0.1 the steps are
        // 0.1, 0.2 and so on.
        timeline.goTo(character, generalOFFParameters.delayBetweenCharacters);
        timeline.fade(fadeOFFParameters, 0, &begin.onFadeBegin, &end.onFadeComplete, afterTheColour);
        timeline.tint(colorOFFParameters, colorOFFParameters.color, &begin.onColorBegin, &end.onColorComplete);
        // No starting pose is set on the way off, so the move begins from whatever the character
        // shows.
        timeline.move(scaleOFFParameters, &CharacterPose::scale, {scaleOFFParameters.scale, 1}, &begin.onScaleBegin,
                      &end.onScaleComplete);
        timeline.punch(scaleOFFPunchParameters, &CharacterPose::scale, {scaleOFFPunchParameters.scale, 0});
        timeline.move(offsetOFFParameters, &CharacterPose::offset, spread(character, offsetOFFParameters.offset),
                      &begin.onOffsetBegin, &end.onOffsetComplete);
        // Only x is used here, so the punch is sideways and leaves the middle character still.
        timeline.punch(offsetOFFPunchParameters, &CharacterPose::offset,
                       spread(character, {offsetOFFPunchParameters.offset.x, 0}));
        timeline.move(rotationOFFParameters, &CharacterPose::rotation, shortestTurn(rotationOFFParameters.rotation),
                      &begin.onRotationBegin, &end.onRotationComplete);
        timeline.punch(rotationOFFPunchParameters, &CharacterPose::rotation, rotationOFFPunchParameters.rotation);
    }
    // The component's own loops are not applied here, so the way off runs once and then reports
    // its completion.
    tween =
        timeline.sequence.prependInterval(generalOFFParameters.startDelay).onComplete(this, &Effects::DoOFFComplete);
}

void Effects::SetOn() {
    BelTweener::SetOn();
    _hasBeenSet = true;
    glyphLabel->setAlpha(1);
    glyphLabel->enable();
    // Drops offsets, turns, scales and colours left by a run, which leaves the characters at rest
    // without a tween.
    glyphLabel->resetPoses();
}

void Effects::SetOff() {
    BelTweener::SetOff();
    // Hides through the label's alpha and leaves the poses alone; TweenOn and SetOn raise it to 1
    // again. _hasBeenSet is not touched, so an onStart still to come can prepare the poses.
    glyphLabel->setAlpha(0);
}

} // namespace tidelark
