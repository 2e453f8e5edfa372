// A switch for all pointer input of the interface. Without one, the interface takes every touch.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class UIEventSystem : public Component {
public:
    /// False while the current one is disabled. A gesture that has begun still runs to its end.
    static bool acceptsInput() { return !_current || _current->isActiveAndEnabled(); }
    void makeCurrent() { _current = this; }

    void onCreate() override { makeCurrent(); }

private:
    static inline thread_local Handle<UIEventSystem> _current;
};

} // namespace tidelark
