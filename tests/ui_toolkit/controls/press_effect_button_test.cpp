/*
 * Taps a locked button three times and checks the order of click and release in one string that
 * both handlers append to.
 */
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/controls/press_effect_button.h"

namespace tidelark {
namespace {

using PressEffectButtonTest = UiTest;

TEST_F(PressEffectButtonTest, ALockedButtonTakesOnePressAndReleasesWhenItHasSprungBack) {
    show("{name: Buy, size: 200, Image: , PressEffectButton: , LockButtonOnPress: }");
    std::string events;
    get<PressEffectButton>("Buy")->onClick.connect(noOwner, [&] { events += "click "; });
    get<PressEffectButton>("Buy")->onRelease.connect(noOwner, [&] { events += "release "; });

    tap("Buy");
    tap("Buy");
    EXPECT_EQ(events, "click ");
    // The release comes only once the spring-back is over, so it needs time to pass.
    runSeconds(0.3);
    get<LockButtonOnPress>("Buy")->setButtonEnabled(true);
    tap("Buy");
    EXPECT_EQ(events, "click release click ");
}

} // namespace
} // namespace tidelark
