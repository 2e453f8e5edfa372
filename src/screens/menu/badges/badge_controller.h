// The count on the corner of a button. Each kind recounts on the events that concern it, and since those are replayed
// to a new subscriber it is right from the start.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class BadgeController : public Component {
public:
    Event<bool> onHasBadges;
    Event<std::string> onHasBadgesQTY;

    void UpdateBadges(int qty) const;
};

} // namespace tidelark
