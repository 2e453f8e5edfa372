/*
 * Pins down when and to whom events are delivered. The hub queues its deliveries for a later frame
 * and first replays each publisher's state to a subscriber, while the bus calls its handlers
 * inside Publish. Subscriptions are tied to an owner object, so the tests release or unsubscribe
 * owners at awkward moments and compare the numbers that were heard.
 */
#include "core/events/event_bus.h"
#include "core/events/periodic_ping.h"
#include "core/events/subscription_list.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

using Numbers = std::vector<int>;

struct CoinsEvent : EventHubEvent {
    int coins = 0;
};

struct DeltaEvent : EventHubEvent {
    // With this flag a subscriber that throws does not keep the event from the ones after it;
    // CoinsEvent lacks it and stops at the throw.
    static constexpr bool isolatesSubscribers = true;
};

struct Listener : Object {
    Numbers heard;
    void hear(const CoinsEvent& event) { heard.push_back(event.coins); }
};

struct EventsTest : CoreTest {
    EventHubChannel<CoinsEvent> publishCoins(const Ref<Object>& publisher, int state) {
        // The callback supplies the state that is replayed to subscribers, here a single event
        // with the given number of coins.
        return eventHub().registerPublisher<CoinsEvent>(publisher,
                                                        [state] { return std::vector<CoinsEvent>{{.coins = state}}; });
    }

    Ref<Object> bank = makeRef<Object>();
    Listener first;
    Listener second;
};

TEST_F(EventsTest, ASubscriberGetsTheStateOfEachPublisherAndThenItsEvents) {
    eventHub().subscribe<CoinsEvent>(&first, &Listener::hear, [](const CoinsEvent& event) { return event.coins != 4; });
    EXPECT_THROW(eventHub().subscribe<CoinsEvent>(&first, &Listener::hear), InvalidOperation);
    runFrames();

    const auto channel = publishCoins(bank, 1);
    EXPECT_THROW(publishCoins(bank, 1), InvalidOperation);
    // Published before the replay has run, so it is not heard: the subscriber gets the state, 1,
    // and then the events that follow it. The 3 comes after the replay and arrives.
    channel.publishEvent({.coins = 2}).done();
    runFrames();
    channel.publishEvent({.coins = 3}).done();
    // The filter rejects this event, yet its promise still resolves once the delivery has run.
    const auto delivered = channel.publishEvent({.coins = 4});
    EXPECT_TRUE(delivered.isPending());
    runFrames();
    EXPECT_TRUE(delivered.isResolved());

    // A new object may register for the same event type; the refusal above concerns the same
    // publisher registering twice.
    bank = makeRef<Object>();
    publishCoins(bank, 5);
    runFrames();
    EXPECT_EQ(first.heard, (Numbers{1, 3, 5}));
}

TEST_F(EventsTest, DuringAReplayAnAddedSubscriberIsKeptAndARemovedOneIsNotActivated) {
    const auto channel = publishCoins(bank, 1);
    eventHub().subscribe<CoinsEvent>(bank, [&](const CoinsEvent& event) {
        // The event with 2 coins arrives here as well, and subscribing second again would throw.
        if (event.coins != 1) return;
        eventHub().unsubscribe(&first);
        eventHub().subscribe<CoinsEvent>(&second, &Listener::hear);
    });
    eventHub().subscribe<CoinsEvent>(&first, &Listener::hear);
    runFrames();
    channel.publishEvent({.coins = 2}).done();
    runFrames();
    EXPECT_EQ(first.heard, Numbers{});
    EXPECT_EQ(second.heard, (Numbers{1, 2}));
}

TEST_F(EventsTest, OnlyAnIsolatingEventGetsPastAThrowingSubscriber) {
    const auto coins = eventHub().registerPublisher<CoinsEvent>(bank);
    const auto deltas = eventHub().registerPublisher<DeltaEvent>(bank);
    eventHub().subscribe<CoinsEvent>(&first, [] { throw Exception("no"); });
    eventHub().subscribe<DeltaEvent>(&first, [] { throw Exception("no"); });
    eventHub().subscribe<CoinsEvent>(&second, &Listener::hear);
    eventHub().subscribe<DeltaEvent>(&second, [&] { second.heard.push_back(-1); });
    runFrames();

    const auto coinsDelivered = coins.publishEvent();
    const auto deltaDelivered = deltas.publishEvent();
    runFrames(2);
    // The coins event never got to second, which subscribed after the thrower, and its promise
    // stays pending. The isolating event reached second and then reported the failure through its
    // own promise.
    EXPECT_EQ(second.heard, Numbers{-1});
    EXPECT_TRUE(coinsDelivered.isPending());
    EXPECT_TRUE(deltaDelivered.error().is<NonFatalException>());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(EventsTest, TheBusCallsTheLatestFirstAndSurvivesAThrow) {
    using Notice = Quillon::PayloadEvent<int>;
    Numbers order;
    auto leaver = makeRef<Object>();
    eventBus().Subscribe<Notice>(bank, [&](const Notice& notice) { order.push_back(notice.Payload); });
    eventBus().Subscribe<Notice>(bank, [&] {
        order.push_back(2);
        throw Exception("no");
    });
    eventBus().Subscribe<Notice>(leaver, [&] { order.push_back(3); });
    eventBus().Unsubscribe(eventBus().Subscribe<Notice>(bank, [&] { order.push_back(4); }));
    leaver.reset();

    eventBus().Publish(Notice{.Payload = 1});
    // Handler 3 went with its owner and handler 4 was unsubscribed. Of the other two the later one
    // runs first, and its throw is recorded without keeping the earlier one from running.
    EXPECT_EQ(order, (Numbers{2, 1}));
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(EventsTest, AListNotifiesThoseInItWhenTheNotificationRuns) {
    SubscriptionList<Listener> list;
    const auto early = makeRef<Listener>();
    const auto late = makeRef<Listener>();
    list.add(early);
    // Queues the call without fixing the listeners: early is removed before the frame runs and
    // hears nothing, late is added in time and is called.
    list.notifySubscribers([](const Ref<Listener>& listener) { listener->heard.push_back(1); });
    list.remove(early);
    list.add(late);
    runFrames();
    EXPECT_TRUE(early->heard.empty() && late->heard.size() == 1);
}

TEST_F(EventsTest, ThePingTicksOnceASecond) {
    int ticks = 0;
    eventHub().subscribe<PeriodicPingEvent>(bank, [&] { ++ticks; });
    // The extra half second keeps the end of the run well away from the third and fourth ticks.
    runSeconds(3.5);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace tidelark
