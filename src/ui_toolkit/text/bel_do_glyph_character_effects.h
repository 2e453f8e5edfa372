// Makes a label appear and disappear character by character, so that a title ripples in and out.
#pragma once

#include "engine/math/color.h"
#include "ui_toolkit/tween/bel_tweener.h"

namespace tidelark {

class Label;

class BelDoGlyphCharacterEffects : public BelTweener {
public:
    struct GeneralParameters {
        float startDelay = 0;
        float delayBetweenCharacters = 0.1f;
    };

    /// One effect. Of the values, it reads the one it is named for: the look it comes from, goes to or punches by.
    struct Parameters : TweenTiming {
        Parameters() : TweenTiming(0.5f, Ease::Linear) {}

        bool active = false;
        bool ignoreDelayBetweenCharacters = false;
        /// Negative never ends. Of the OFF effects only the punches loop.
        int loops = 0;
        LoopType loopType = LoopType::Restart;
        int punchVibrato = 0;
        float punchElasticity = 0;

        Color color = Color::white;
        Vector2 scale{1};
        /// Its x is multiplied by a character's distance from the middle one, which spreads the text.
        Vector2 offset{0};
        Vector3 rotation{0};
    };

    /// Each has the character's centre, in the label's space.
    struct EffectBeginEvents {
        Event<Vector2> onFadeBegin, onColorBegin, onScaleBegin, onOffsetBegin, onRotationBegin;
    };
    struct EffectCompleteEvents {
        Event<Vector2> onFadeComplete, onColorComplete, onScaleComplete, onOffsetComplete, onRotationComplete;
    };

    Handle<Label> glyphLabel;

    GeneralParameters generalONParameters;
    Parameters fadeONParameters, colorONParameters, scaleONParameters, offsetONParameters, rotationONParameters;
    Parameters scaleONPunchParameters, offsetONPunchParameters, rotationONPunchParameters;
    EffectBeginEvents effectONBeginEvents;
    EffectCompleteEvents effectONCompleteEvents;

    GeneralParameters generalOFFParameters;
    Parameters fadeOFFParameters, colorOFFParameters, scaleOFFParameters, offsetOFFParameters, rotationOFFParameters;
    Parameters scaleOFFPunchParameters, offsetOFFPunchParameters, rotationOFFPunchParameters;
    EffectBeginEvents effectOFFBeginEvents;
    EffectCompleteEvents effectOFFCompleteEvents;

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;
    /// Puts every character into the look that the ON effects start from.
    void PrepareForTweenOn();

    void onStart() override;

private:
    class Timeline;

    std::vector<int> visibleCharacters() const;
    Vector3 spread(int character, Vector2 offset) const;
    void DoCharacterLocationEvent(int character, const Event<Vector2>& event) const;

    bool _hasBeenSet = false;
};

} // namespace tidelark
