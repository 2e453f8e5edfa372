/*
 * Follows the focus signal of the enclosing screen and switches off the tweens beside it when that
 * focus is lost.
 */
#include "ui_framework/screens/closes_when_covered.h"

#include "engine/describe/describe.h"
#include "ui_framework/screens/ui_scene_base.h"
#include "ui_toolkit/tween/bel_tween_manager.h"

namespace tidelark {

DESCRIBE(ClosesWhenCovered, Component) {}

void ClosesWhenCovered::onCreate() {
    if (const auto screen = getComponentInParent<UISceneBase>())
        screen->OnFocused.connect(this, &ClosesWhenCovered::focused);
}

void ClosesWhenCovered::focused(bool focused) {
    const auto tweens = getComponent<BelTweenManager>();
    // IsVisible spares a piece that is already closed a second Off.
    if (!focused && tweens && tweens->IsVisible()) tweens->Off();
}

} // namespace tidelark
