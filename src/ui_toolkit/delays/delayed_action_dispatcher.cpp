/*
 * Keeps a list of callbacks, each with an owner, an identifier and the frame in which it falls
 * due. Starting one appends it to the single registered dispatcher, and cancelling removes it by
 * owner or by identifier. Each update moves the due callbacks to a second list and runs them from
 * there, so callbacks may themselves start or cancel others. Delays in seconds become frames
 * through the target frame rate, so their real length varies with the actual rate.
 */
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

#include "assets/asset_util.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <cmath>

namespace tidelark {

DESCRIBE(DelayedActionDispatcher, Component) {}

std::string DelayedActionDispatcher::DelayedAction::ToString() const {
    // Null once the owner is gone; both owner parts are then left blank.
    const Component* const component = owner.get();
    return fmt::format("DelayedAction:({:08X}): (owner={}:{})(actionFrame={})", actionId,
                       component ? std::string(Type::of(typeid(*component)).name) : "",
                       component ? AnimationUtils::getOwnerString(component->node()) : "", actionFrame);
}

int DelayedActionDispatcher::targetFrameRate() {
    // Without a positive target rate, 60 stands in, so that a delay in seconds never shrinks to no
    // frames at all.
    return Time::targetFrameRate < 1 ? 60 : Time::targetFrameRate;
}

int DelayedActionDispatcher::framesIn(float seconds) {
    // Rounds up, so a short positive delay still waits: at 60 frames a second, 0.01 seconds is 0.6
    // and becomes 1 frame.
    return int(std::ceil(float(targetFrameRate()) * seconds));
}

int DelayedActionDispatcher::startDelayedActionInternal(const Handle<Component>& owner, Action<> action, int frames) {
    if (!theInstance) return -1;
    // One frame from frame 100 is due in frame 101. The identifier is the count before this
    // action, so the first gets 0.
    theInstance->delayedActions.push_back({owner, std::move(action), numActionsCreated, Time::frameCount() + frames});
    return numActionsCreated++;
}

void DelayedActionDispatcher::cancel(const Handle<Component>& owner) {
    if (!theInstance) return;
    // Drops every waiting action of this owner, not just the latest.
    std::erase_if(theInstance->delayedActions,
                  [&](const DelayedAction& pending) { return pending.owner.get() == owner.get(); });
}

void DelayedActionDispatcher::cancel(int actionId) {
    if (!theInstance) return;
    std::erase_if(theInstance->delayedActions,
                  [&](const DelayedAction& pending) { return pending.actionId == actionId; });
}

void DelayedActionDispatcher::onCreate() {
    // A second dispatcher leaves the first in charge and receives no actions.
    if (theInstance) return;
    theInstance = this;
    Scenes::keepAcrossLoads(node());
}

void DelayedActionDispatcher::onUpdate() {
    const auto isDue = [frame = Time::frameCount()](const DelayedAction& pending) {
        // Not an equality test, so an action whose frame has already passed still runs.
        return pending.actionFrame <= frame;
    };
    // Taken out before any runs, as a callback that starts another would change delayedActions
    // during the loop. One started here with a delay of 0 waits for the next update.
    std::ranges::copy_if(delayedActions, std::back_inserter(executingActions), isDue);
    std::erase_if(delayedActions, isDue);

    for (const DelayedAction& due : executingActions) {
        try {
            due.action();
        } catch (const std::exception& error) {
            // A late effect often finds what it works on gone. That is no news, and the others must still run.
            logDebug("A delayed action failed: {}", error.what());
        }
    }
    // The list is appended to in each update, so anything left in it would run again.
    executingActions.clear();
}

void DelayedActionDispatcher::onDestroy() {
    // Destroying a spare dispatcher must not unregister the one in use.
    if (theInstance.get() == this) theInstance = {};
}

std::string AnimationUtils::getOwnerString(const Handle<Node>& node) {
    if (!node) return {};

    const auto scene = node->scene();
    return fmt::format("<color=white>{}</color> --> {}", scene ? scene->name : "", AssetUtil::getOwnerString(node));
}

} // namespace tidelark
