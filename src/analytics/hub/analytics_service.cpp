/*
 * Passes analytics events from the game to every provider. Events can be posted from construction
 * on and wait in the providers' queues; the first tick after login with a named user starts the
 * providers, sends a profile summary and greets the player. Each event may first trigger a profile
 * refresh, then gets its client fields and goes to the providers in list order. Calls into
 * providers are wrapped one by one, so that a failure in one does not keep the event from the
 * others.
 */
#include "analytics/hub/analytics_service.h"

#include "analytics/best_effort.h"
#include "analytics/events/event_names.h"
#include "analytics/events/parameter_keys.h"
#include "connection/accounts/auth_events.h"
#include "connection/config/build_info.h"
#include "core/diagnostics/crash_manager.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/startup/application_ext.h"
#include "core/time/time_util.h"
#include "platform/preferences.h"

namespace tidelark {
namespace {

namespace Name = AnalyticsConstants::Event;
namespace Key = AnalyticsConstants::Parameter;

// Added to the game's own flush list, so that records of payments do not sit in a queue until the
// next ping.
constexpr const char* MONEY_EVENTS[] = {
    Name::PURCHASE_FLOW,           Name::PURCHASE_IAP_ITEM,  Name::ADJUST_REVENUE,   Name::ADJUST_TRACK,
    Name::ADJUST_TRACKING_FAILURE, Name::APPS_FLYER_REVENUE, Name::APPS_FLYER_TRACK, Name::APPS_FLYER_TRACKING_FAILURE};

// Moments at which the profile is sent again, in addition to those the game names in
// shouldUpdateUserProfile().
constexpr const char* PROFILE_TRIGGERS[] = {Name::LOGIN,        Name::START_H2H,      Name::EXIT_H2H,
                                            Name::START_BATTLE, Name::BATTLE_RESULTS, Name::RESTART_BATTLE};

} // namespace

// The limit itself still counts. With hours at 24, a player who joined 24 hours ago passes and one
// who joined 30 hours ago does not. No user or no join date gives false.
bool joinedWithin(const Ref<IAnalyticsBelUser>& user, int hours) {
    const auto dateJoined = user ? user->getDateJoined() : std::nullopt;
    return dateJoined && (TimeUtil::now() - *dateJoined).totalHours() <= hours;
}

// Makes one subscription per listed type. The event is copied into a Ref because providers queue
// it beyond the duration of the bus call.
template <class... Events>
void AnalyticsService::relayFromBus() {
    (eventBus().Subscribe<Events>(this, [this](const Events& event) { postAnalyticsEvent(makeRef<Events>(event)); }),
     ...);
}

AnalyticsService::AnalyticsService(Ref<IAnalyticsServiceSetupData> setup)
    : setupData(std::move(setup)), providers(setupData->gameProviders()) {
    auto eventsToFlush = setupData->gameEventsToFlush();
    eventsToFlush.insert(std::begin(MONEY_EVENTS), std::end(MONEY_EVENTS));
    for (const auto& provider : providers) provider->setEventsToFlush(eventsToFlush);

    eventHub().subscribe<BelUserLoginEvent>(this, &AnalyticsService::handleLogin);
    eventHub().subscribe<PeriodicPingEvent>(this, &AnalyticsService::handleTick);
    relayFromBus<GeneralAnalyticsEvent, AdAnalyticsEvent, SpendAnalyticsEvent, UserUpdateEvent>();
}

void AnalyticsService::destroy() {
    // Cleanup comes before the list is cleared, as it gives each provider its last chance to send
    // what is queued.
    for (const auto& provider : providers) bestEffort([&] { provider->cleanup(); });
    providers.clear();
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
}

void AnalyticsService::handleLogin() {
    hasUserLoggedIn = true;

    bool moved = false;
    for (const auto& name : setupData->playerPrefEventsToMoveToClientSettings()) {
        if (!preferences().has(name)) continue;
        // try_emplace keeps a time that is already recorded. The preference is removed only after
        // the entry is in the settings, so if that step throws, the name is still there to be
        // moved at the next login.
        moved |= bestEffort([&] {
            setupData->clientSettings()->singleSendAnalyticsEvents.try_emplace(
                AnalyticsEvent::getClientSettingsEventName(name), TimeUtil::now());
            preferences().remove(name);
        });
    }
    if (!moved) return;
    preferences().save();
    bestEffort([&] { setupData->saveClientSettings(); });
}

void AnalyticsService::handleTick() {
    // Login alone is not enough: the user must also have a name. Until then each tick simply tries
    // again, and afterwards readyForProcessing makes this a one-time step.
    if (readyForProcessing || !hasUserLoggedIn) return;
    const auto user = setupData->getUser();
    if (!user || user->getUsername().empty()) return;

    startProviders(user);
    postUserSummaryUpdate(user);
    bestEffort([&] { greet(*user); });
    // Subscribed only now, so pauses before the providers have started are not reported.
    eventBus().Subscribe<ApplicationPauseEvent>(this, &AnalyticsService::handlePause);
    readyForProcessing = true;
}

void AnalyticsService::startProviders(const Ref<IAnalyticsBelUser>& user) {
    for (const auto& provider : providers) {
        try {
            provider->initialize();
            provider->handleUserLogin(user);
        } catch (const std::exception& failure) {
            CrashManager::leaveBreadcrumb(
                fmt::format("Exception trying to initialize analytics provider. ex: {}", failure.what()));
            // The failed provider stays in the list, but the base cleanup() makes it refuse
            // events, so its queue cannot grow. The loop then goes on to the next provider.
            bestEffort([&] { provider->cleanup(); });
        }
    }
}

// A new player gets NEW_USER and then FIRST_LOGIN_TODAY. A returning player last seen yesterday
// gets only the second, and one already seen today, or without a last login date, gets neither.
void AnalyticsService::greet(const IAnalyticsBelUser& user) {
    const auto settings = setupData->clientSettings();
    if (settings->isReturningUser) {
        const auto lastLoggedIn = user.getLastLoggedIn();
        if (!lastLoggedIn || TimeUtil::isToday(*lastLoggedIn)) return;
    } else {
        postGeneralEventWithDefaultUser(Name::NEW_USER);
        settings->isReturningUser = true;
        setupData->saveClientSettings();
    }
    postGeneralEventWithDefaultUser(Name::FIRST_LOGIN_TODAY);
}

void AnalyticsService::handlePause(const ApplicationPauseEvent& pause) {
    // A resume must carry durationPaused, since it is dereferenced here; a pause of 90 seconds is
    // reported as a TIME of 90.
    if (pause.isPaused()) postGeneralEventWithDefaultUser(Name::PAUSED);
    else postGeneralEventWithDefaultUser(Name::RESUMED, Key::TIME, pause.durationPaused->totalSeconds());
}

bool AnalyticsService::refreshesProfile(const AnalyticsEvent& event) const {
    return contains(PROFILE_TRIGGERS, event.eventName) || setupData->shouldUpdateUserProfile(event) ||
           !hasSentUserProfile;
}

void AnalyticsService::postAnalyticsEvent(const Ref<AnalyticsEvent>& event) {
    bestEffort([&] {
        if (!event->user) event->user = setupData->getUser();
        // Done before the event is queued, so an event that is sent immediately finds the fresh
        // profile already waiting to go ahead of it.
        if (event->user && refreshesProfile(*event)) postUserProfileUpdate(setupData->getUser());

        event->addIfMissing(Key::IS_CLIENT, "true");
        event->addIfMissing(Key::CLIENT_APP_VERSION, BuildInfo::clientVersion());
        CrashManager::leaveBreadcrumb(event->getSimpleString());
        // All providers share this one object, so fields that the first adds while sending are
        // seen by the rest.
        for (const auto& provider : providers) provider->postEvent(event);
    });
}

void AnalyticsService::postUserProfileUpdate(const Ref<IAnalyticsBelUser>& user) {
    if (user) bestEffort([&] { sendProfile(UserUpdateEvent(user)); });
}

void AnalyticsService::postUserSummaryUpdate(const Ref<IAnalyticsBelUser>& user) {
    if (!user) return;
    bestEffort([&] {
        UserUpdateEvent event(user);
        setupData->updateEventFromUserSummaryInfo(event);
        sendProfile(event);
    });
}

// Taken by value because the parameters are moved out into the one block of details that all
// providers share.
void AnalyticsService::sendProfile(UserUpdateEvent event) {
    setupData->updateEventFromUserInfo(event);
    const auto details = makeRef<AnalyticsParameters>(std::move(event.parameters));
    for (const auto& provider : providers)
        hasSentUserProfile |= bestEffort([&] { provider->sendUserProfile(setupData->getUser(), details); });
}

// Posts an event at most once per player, as remembered in the client settings. If the time limit
// rejects it, the name is not recorded. The result is that of the save, so false does not prove
// that nothing was posted.
bool AnalyticsService::postOneTimeEventIfNecessary(const Ref<AnalyticsEvent>& event, std::optional<int> hoursLimit) {
    const auto settings = setupData->clientSettings();
    if (!settings || settings->singleSendAnalyticsEvents.contains(event->clientSettingsName())) return false;
    if (hoursLimit && !joinedWithin(setupData->getUser(), *hoursLimit)) return false;

    postAnalyticsEvent(event);
    settings->singleSendAnalyticsEvents[event->clientSettingsName()] = TimeUtil::now();
    return bestEffort([&] { setupData->saveClientSettings(); });
}

// Reaches only the providers' own flush(); sendAllEvents() is not called from here.
void AnalyticsService::flush() {
    for (const auto& provider : providers) bestEffort([&] { provider->flush(); });
}

} // namespace tidelark
