// Shows a number of stars by switching on the toggles below it.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Toggle;

class UIStarLevelController : public Component {
public:
    void displayStars(int starLevel);
    void clearStars() { displayStars(0); }

private:
    DESCRIBED;

    /// Found on first use, since a row may be filled before it is shown.
    const std::vector<Handle<Toggle>>& stars();

    bool reverseStarFillOrder = false;
    std::vector<Handle<Toggle>> _stars;
};

/// Marks a toggle that is not one of the stars.
class UIStarLevelIgnore : public Component {};

} // namespace tidelark
