// Switches the interface's pointer input off and on. The game itself uses input locks, and does not register this.
#pragma once

#include "core/startup/service_locator.h"
#include "engine/ui/pointer/ui_event_system.h"

namespace tidelark {

struct IInputSystemService {
    virtual ~IInputSystemService() = default;
    virtual void DisableInputSystem() = 0;
    virtual void EnableInputSystem() = 0;
};

/// Does nothing when the scenes held no event system at its construction.
class InputSystemService final : public Object, public IInputSystemService, public ServiceLocator::IDestroy {
public:
    void DisableInputSystem() override {
        if (_eventSystem) _eventSystem->disable();
    }

    void EnableInputSystem() override {
        if (!_eventSystem) return;
        _eventSystem->enable();
        _eventSystem->makeCurrent();
    }

    void destroy() override { _eventSystem = {}; }

private:
    Handle<UIEventSystem> _eventSystem = findComponent<UIEventSystem>();
};

} // namespace tidelark
