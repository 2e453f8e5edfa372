/*
 * Plays out touches and value changes on the toolkit's button, toggle, slider and radial bar, and
 * checks what they report. Clicks and toggles are counted through signals, while the slider and
 * the bar write to a label named "Said", whose text is whatever was written last.
 */
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/controls/bel_button.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/controls/progress/radial_progress_bar.h"

namespace tidelark {
namespace {

class ToolkitControlsTest : public UiTest {
protected:
    std::string said() const { return get<Label>("Said")->text(); }
};

TEST_F(ToolkitControlsTest, AButtonShrinksAndDoesNotClickOnceTheFingerHasLeftIt) {
    const auto button = show("{name: Go, size: 200, BelButton: }")->getComponent<BelButton>();
    int clicks = 0;
    button->onClick.connect(noOwner, [&] { ++clicks; });
    press("Go");
    EXPECT_FLOAT_EQ(button->node()->localScale().x, 0.95f);
    // The button is 200 wide, so a move of 300 leaves it. That alone rules out the click, whatever
    // the finger does before the release.
    move({300, 0});
    move({-300, 0});
    release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->node()->localScale().x, 1);
    EXPECT_FALSE(button->isPressed());

    tap("Go");
    button->SetInteractableFalse();
    tap("Go");
    // The one click is from the first tap; the second finds the button disabled.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitControlsTest, AToggleReportsEachChangeOnceAndCanLockItself) {
    const auto toggle = show("{name: Switch, size: 200, BelToggle: }")->getComponent<BelToggle>();
    std::string reports;
    toggle->isOnEvents.onIsOnTrue.connect(noOwner, [&] { reports += "+"; });
    toggle->isOnEvents.onIsOnFalse.connect(noOwner, [&] { reports += "-"; });
    tap("Switch");
    toggle->SetIsOnToOffWithoutNotification();
    // The silent switch-off adds no sign, so this tap turns the toggle on again and gives the
    // second "+". The next tap gives "-" and locks the toggle, and the last one does nothing.
    tap("Switch");
    toggle->options.disableOnClick = true;
    tap("Switch");
    tap("Switch");
    EXPECT_EQ(reports, "++-");
}

TEST_F(ToolkitControlsTest, ANormalisedSliderIsMaxedAtItsMaximumWhateverThatIs) {
    const auto slider = show(R"(
BelSlider:
SliderValueChangedEvent: {normalize: true, increaseEvent: Said.setText(up), decreaseEvent: Said.setText(down),
                          maxedEvent: Said.setText(full)}
children: [{name: Said, Label: }]
)")
                            ->getComponent<BelSlider>();
    // One maximum lies below 1 and one above, so a comparison with a raw value of 1 would fail for
    // both. With 10 the slider goes to 8 for "up", to 10 for "full" and back to 6 for "down".
    for (const float maximum : {0.5f, 10.0f}) {
        slider->SetValue(0);
        slider->setMaxValue(maximum);
        slider->SetValue(maximum * 0.8f);
        EXPECT_EQ(said(), "up");
        slider->SetSliderTargetValue(maximum);
        slider->TweenValue();
        runSeconds(1.1);
        EXPECT_EQ(said(), "full");
        slider->SetValue(maximum * 0.6f);
        EXPECT_EQ(said(), "down");
    }
}

TEST_F(ToolkitControlsTest, ARadialBarKeepsTheLatestValue) {
    const auto bar = show(R"(
Image:
RadialProgressBar: {radialFillImage: self, valueLabel: Said}
children: [{name: Said, Label: }]
)")
                         ->getComponent<RadialProgressBar>();
    // An ordinary share, a maximum of zero that must not be divided by, and 9 of 4, which is held
    // at 100%.
    const std::tuple<float, int, const char*> cases[] = {{70, 100, "70%"}, {0, 0, "0%"}, {9, 4, "100%"}};
    for (const auto& [value, maximum, text] : cases) {
        bar->UpdateProgress(30, 100, true);
        runSeconds(0.1);
        bar->UpdateProgress(value, maximum, false);
        // Long enough for the overtaken update to 30 to write its own value, were it still
        // running.
        runSeconds(1.1);
        EXPECT_EQ(said(), text);
    }
}

} // namespace
} // namespace tidelark
