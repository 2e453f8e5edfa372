// Runs a callback some frames from now. Delays count frames, never clock time. One dispatcher serves the whole game;
// while there is none, nothing is scheduled.
//
//     DelayedActionDispatcher::start(this, &Panel::open, 1);      // frames
//     DelayedActionDispatcher::start(this, [this] { close(); }, 0.5f);   // seconds
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tidelark {

class DelayedActionDispatcher : public Component {
public:
    struct DelayedAction {
        Handle<Component> owner;
        Action<> action;
        int actionId = 0;
        int64_t actionFrame = 0;

        std::string ToString() const;
    };

    /// These give the action's identifier, or -1 when there is no dispatcher.
    template <class O, class F>
    static int start(const O& owner, F action, int framesFromNow) {
        return startDelayedActionInternal(owner, {owner, std::move(action)}, framesFromNow);
    }
    template <class O, class F>
    static int start(const O& owner, F action, float secondsFromNow) {
        return start(owner, std::move(action), framesIn(secondsFromNow));
    }
    /// Neither stops an action that is due in the pass now running.
    static void cancel(const Handle<Component>& owner);
    static void cancel(int actionId);

    static Handle<DelayedActionDispatcher> instance() { return theInstance; }
    static bool instanceValid() { return bool(theInstance); }
    static bool instanceInvalid() { return !theInstance; }
    static int targetFrameRate();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    static int framesIn(float seconds);
    static int startDelayedActionInternal(const Handle<Component>& owner, Action<> action, int frames);

    static inline thread_local Handle<DelayedActionDispatcher> theInstance;
    static inline thread_local int numActionsCreated = 0;

    std::vector<DelayedAction> delayedActions;
    std::vector<DelayedAction> executingActions;
};

namespace AnimationUtils {
/// The scene and the path of a node, for diagnostics.
std::string getOwnerString(const Handle<Node>& node);
} // namespace AnimationUtils

} // namespace tidelark
