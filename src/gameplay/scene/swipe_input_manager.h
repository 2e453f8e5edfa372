// Turns drags on the ready screen into swipe notices.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class SwipeInputManager : public Component {
public:
    Signal<Vector2> OnSwipeStart, OnSwiping, OnSwiped;
    void onCreate() override { notBuilt("swipe input"); }
};

} // namespace tidelark
