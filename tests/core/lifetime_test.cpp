/*
 * Destroys a component while a promise callback, two event subscriptions, a tween, a task and a
 * routine are still under way, then sets off each of them. Each would add to a shared string, so
 * the string must stay empty.
 */
#include "core/events/event_bus.h"
#include "core/events/event_hub.h"
#include "engine/async/waits.h"
#include "engine/tween/node_tweens.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

struct Tick : EventHubEvent {};
struct Notice : Quillon::EventBase {};

/// Has one of everything under way, and cleans up none of it.
struct Busy : Component {
    void begin(const Promise<>& answer, const Ref<std::string>& heard) {
        const auto note = [this, heard] { *heard += node()->name; };
        answer.then(this, note).done();
        eventHub().subscribe<Tick>(this, note);
        eventBus().Subscribe<Notice>(this, note);
        tweenField(this, _progress, 1.0f, 0.5f).onComplete(this, note);
        awaitAnswer(answer, heard).done();
        awaitTime(heard);
    }

    // Both parameters are taken by value, so the suspended coroutine holds its own copies.
    Task<> awaitAnswer(Promise<> answer, Ref<std::string> heard) {
        co_await answer;
        // The task checks for itself after the wait. The routine below has no such check and
        // relies on being stopped with its component.
        if (alive()) *heard += "task";
    }

    Routine awaitTime(Ref<std::string> heard) {
        co_await delay(0.5f);
        *heard += "routine";
    }

    float _progress = 0;
};

using Lifetimes = CoreTest;

TEST_F(Lifetimes, ADestroyedComponentHearsNothingMoreAndLeaksNothing) {
    const auto ticks = eventHub().registerPublisher<Tick>(EventHub::instance());
    const Promise<> answer;
    const auto heard = makeRef<std::string>();
    const auto node = Node::create("Busy");
    node->addComponent<Busy>()->begin(answer, heard);
    runFrames(2);

    // Still queued when the node is destroyed, so this covers a delivery already on its way.
    ticks.publishEvent().done();
    node->destroyNow();
    answer.resolve();
    eventBus().Publish(Notice());
    // Outlasts the half-second tween and delay.
    runSeconds(1);
    EXPECT_EQ(*heard, "");
}

} // namespace
} // namespace tidelark
