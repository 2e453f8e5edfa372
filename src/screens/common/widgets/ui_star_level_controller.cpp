/*
 * Finds the star toggles among its children once, keeps them, and switches them on from the front
 * of that list.
 */
#include "screens/common/widgets/ui_star_level_controller.h"

#include "engine/describe/describe.h"
#include "engine/ui/controls/toggle.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(UIStarLevelController, Component) {
    FIELD(reverseStarFillOrder);
    METHODS(displayStars, clearStars);
}

DESCRIBE(UIStarLevelIgnore, Component) {}

const std::vector<Handle<Toggle>>& UIStarLevelController::stars() {
    if (_stars.empty()) {
        _stars = getComponentsInChildren<Toggle>(Include::Inactive);
        if (reverseStarFillOrder) std::ranges::reverse(_stars);
        // Marked toggles are removed before anything is counted, so they take no star's place.
        std::erase_if(_stars, [](const Handle<Toggle>& star) { return bool(star->getComponent<UIStarLevelIgnore>()); });
    }
    return _stars;
}

void UIStarLevelController::displayStars(int starLevel) {
    // With a level of 3, indexes 0 to 2 go on and the rest go off.
    for (int index = 0; const auto& star : stars()) star->setIsOn(index++ < starLevel);
}

} // namespace tidelark
