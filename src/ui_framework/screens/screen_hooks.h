// What the screen framework needs from the parts of the game that are built on it.
#pragma once

#include "engine/object/object.h"

namespace tidelark {

class UISimpleSceneController;

/// Switches off what a full-screen screen covers. The fishing game manager is the one; while there is none, as
/// during a soft restart, simple screens neither show nor hide.
struct IFullScreenHost {
    static inline thread_local Handle<IFullScreenHost> current;

    virtual ~IFullScreenHost() = default;
    virtual void registerFullScreenUI(const Handle<UISimpleSceneController>& screen) = 0;
    virtual void unRegisterFullScreenUI(const Handle<UISimpleSceneController>& screen) = 0;
};

/// A component beside a screen's controller that says how the header looks while that screen has the focus.
struct IHeaderOptionsSource {
    virtual ~IHeaderOptionsSource() = default;
    virtual void ActivateHeaderOptions() = 0;
};

} // namespace tidelark
