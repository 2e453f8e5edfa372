/*
 * Compares State with the last one seen in each update and, on a change, gives TargetFillImage
 * that state's sprite, or its colour when the state has no sprite.
 */
#include "ui_toolkit/controls/progress/comparison_progress_bar.h"

#include "engine/describe/describe.h"
#include "engine/ui/controls/slider.h"

namespace tidelark {

DESCRIBE_ENUM(ComparisonProgressBar::States, Normal, Better, Worse);

DESCRIBE(ComparisonProgressBar, Component) {
    FIELDS(TargetFillImage, State, NormalFill, BetterFill, WorseFill, NormalColor, BetterColor, WorseColor);
    FIELDS(PotentialSlider, DecreaseSlider, IncreaseSlider, LevelSlider);
}

void ComparisonProgressBar::onUpdate() {
    // The exchange runs before the image is checked, so a change met while TargetFillImage is
    // empty counts as handled.
    if (std::exchange(lastState, State) == State || !TargetFillImage) return;
    switch (State) {
    case States::Normal: return show(NormalFill, NormalColor);
    case States::Better: return show(BetterFill, BetterColor);
    case States::Worse: return show(WorseFill, WorseColor);
    }
}

void ComparisonProgressBar::show(const Ref<Sprite>& sprite, Color color) const {
    if (sprite) TargetFillImage->setSprite(sprite);
    else TargetFillImage->setColor(color);
}

} // namespace tidelark
