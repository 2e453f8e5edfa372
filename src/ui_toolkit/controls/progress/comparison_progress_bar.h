// Shows by its fill's sprite, or else by its colour, whether a value is better or worse than another.
#pragma once

#include "engine/ui/graphics/image.h"

namespace tidelark {

class Slider;

class ComparisonProgressBar : public Component {
public:
    enum class States { Normal, Better, Worse };

    /// A change takes effect in the next update. Until the first, the image stays as its template has it.
    States State = States::Normal;
    Handle<Image> TargetFillImage;
    Ref<Sprite> NormalFill, BetterFill, WorseFill;
    Color NormalColor = Color::white, BetterColor = Color::white, WorseColor = Color::white;
    /// For the screen's use.
    Handle<Slider> PotentialSlider, DecreaseSlider, IncreaseSlider, LevelSlider;

    void onUpdate() override;

private:
    void show(const Ref<Sprite>& sprite, Color color) const;

    States lastState = States::Normal;
};

} // namespace tidelark
