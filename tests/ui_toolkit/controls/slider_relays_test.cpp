/*
 * Moves sliders and checks what their relays make of each value: band events and a colour in one
 * test, label text in the other. Each test steps one scene through a table of values.
 */
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/controls/slider_relays/slider_image_setters.h"

namespace tidelark {
namespace {

using SliderRelaysTest = WiredTest;

TEST_F(SliderRelaysTest, ALimitBelongsToTheBandBelowItAndAFullBarToNone) {
    const auto setter = make<SliderRangeColorSetter>(R"(
Image:
Slider: {maxValue: 100, value: 50}
SliderRangeColorSetter:
  imagesToGetColors: [root]
  onValueBelowRange: note(below)
  onValueWithinRange: note(within)
  onValueAboveRange: note(above))");
    root->hide();
    root->show();
    // Drops whatever building and showing have noted, so that the loop reads only the bands of its
    // own values.
    takeNotes();
    const std::pair<float, const char*> cases[] = {{25, "below"}, {75, "within"}, {76, "above"}, {100, ""}};
    for (const auto& [value, band] : cases) {
        setter->slider->setValue(value);
        EXPECT_EQ(takeNotes(), band);
    }
    EXPECT_EQ(root->getComponent<Image>()->color(), Color(setter->sliderMaxColor));
}

TEST_F(SliderRelaysTest, AnIncreaseIsShownFromOneWholeUnitOn) {
    make<Slider>(R"(
SliderValueToGlyph: {sliderLevel: Level, sliderIncrease: Next, quantityLevel: Level, quantityIncrease: Next}
children:
  - {name: Level, Label: , Slider: {maxValue: 10, value: 2}}
  - {name: Next, Label: , Slider: {maxValue: 10, value: 2}})");
    EXPECT_EQ(child("Level")->getComponent<Label>()->text(), "2");
    // The increase is the value of Next less the 2 of Level: 2.6 gives 0.6, shown as +1, while 0.5
    // and a drop to 1 leave the label empty.
    const std::pair<float, const char*> cases[] = {{2.6f, "+1"}, {2.5f, ""}, {5, "+3"}, {1, ""}};
    for (const auto& [value, text] : cases) {
        child("Next")->getComponent<Slider>()->setValue(value);
        EXPECT_EQ(child("Next")->getComponent<Label>()->text(), text);
    }
}

} // namespace
} // namespace tidelark
