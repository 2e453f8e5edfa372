// What sets one fight apart from another. Positions run along the tension meter, from 0 to 1.
#pragma once

namespace tidelark {

struct ReelInputConfiguration {
    /// The sweet spot.
    float bracketStartPosition = 0, bracketEndPosition = 0;
    /// How long one push lasts.
    float minFillSeconds = 0, maxFillSeconds = 0;
    /// The shape of a push: an index into the meter's `easeCurves`.
    int easeCurve = 0;
    /// Time in the sweet spot that fills the combo meter.
    float comboFillSeconds = 0;
    /// The distance from either end within which tension is extreme.
    float extremeTensionThreshold = 0;
    float tensionDecayRate = 0;
};

} // namespace tidelark
