/*
 * Turns the player's data into local reminders and passes the push token to the server. The
 * startup step sets up the provider that the token calls rely on, and the first login then
 * subscribes to the tournament schedule and sends the token. When reminders are to be planned,
 * each group of data is reduced to a delay in seconds, a translated text and a type. Tournament
 * reminders also need the schedule kept from the last event.
 */
#include "app/notifications/app_notifications_manager.h"

#include "app/notifications/engine_notification_provider.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/store/store.h"
#include "services/player/store/store_item_defn.h"
#include "services/player/tournament/tournament_config.h"
#include "services/player/user.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "services/progression/notifications/notification_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"

namespace tidelark {

class FirebaseInitializerManager;

DESCRIBE(AppNotificationsManager, Component) {}

// Integer division drops the fraction: a moment 0.9 seconds away gives 0, and one 5 seconds ago
// gives -5. Callers compare the result with their own minimum, so past moments fall out there.
static std::int64_t secondsUntil(Instant moment) {
    return (moment - TimeUtil::now()).ticks / ticksPerSecond;
}

void AppNotificationsManager::addInitializer() {
    StartupInitializerManager::instance()->addInitializer<FirebaseInitializerManager>(
        this, &AppNotificationsManager::startupInitializer);
}

void AppNotificationsManager::startupInitializer() {
    try {
        provider = makeRef<EngineNotificationProvider>();
        provider->init(this, "Tidelark", "Game Notifications");
    } catch (const std::exception& exception) {
        // A provider that fails to start is replaced by one that does nothing, so startup goes on
        // and the calls through the pointer below need no null check.
        logWarning("There will be no notifications: {}", exception.what());
        provider = makeRef<NullNotificationProvider>();
    }
    eventHub().subscribe<UserLoginEvent>(this, &AppNotificationsManager::handleUserLoginEvent);
    notificationsEnabled = provider->notificationsEnabled();
    provider->setBadge(0);
}

void AppNotificationsManager::handleUserLoginEvent() {
    systemPaused = false;
    // Login can happen more than once in a session. Each one lifts the pause, but the exchange
    // returns true from the second on, so the subscription and the token are not repeated.
    if (std::exchange(initialized, true)) return;
    // Each event replaces the whole list. Before the first one it is empty, and no tournament
    // reminders are planned.
    eventHub().subscribe<TournamentScheduleUpdatedEvent>(this, [this](const TournamentScheduleUpdatedEvent& event) {
        scheduledTournaments = event.scheduledTournaments;
    });
    EngineAndUTFNotificationProvider_setDeviceToken();
}

void AppNotificationsManager::EngineAndUTFNotificationProvider_setDeviceToken() {
    // A token that is already stored goes out at once. Otherwise the phone is asked, and the
    // answer arrives later through the promise.
    if (const auto token = getNotificationToken(); !token.empty()) return sendNotificationToken(token);
    // The cast gives null for the fallback provider, which has no phone to ask, so no token is
    // sent then.
    if (const auto device = as<EngineNotificationProvider>(provider))
        device->askForTokenAndroidAsync()
            .then(this, sendNotificationToken)
            .catch_(this, [] { logError("Do not have a valid PUSHNOTE token"); })
            .done();
}

void AppNotificationsManager::sendNotificationToken(const std::string& token) {
    // The empty handler consumes a failed registration, which therefore goes no further than this
    // call.
    getService<NotificationServiceApi>()->registerForNotifications(token).catch_(noOwner, [] {}).done();
}

void AppNotificationsManager::onSendRegistrationIdHandler(const std::string& providerName,
                                                          const std::string& registrationId) {
    provider->setRegistrationIdHandler(providerName, registrationId);
}

void AppNotificationsManager::onNotificationClicked(const NotificationUserData&) {
    throw InvalidOperation("A tapped notification only opens the game");
}

void AppNotificationsManager::sendLocalNotification(std::int64_t inSeconds, const std::string& message,
                                                    NotificationType type) {
    // The base class's overload must be named in full, since the two declared in this class hide
    // it. It takes the type as text.
    NotificationsManager::sendLocalNotification(int(inSeconds), message, enumName(type));
}

void AppNotificationsManager::sendLocalNotification(const UserNotificationData::GameNotification& notification) {
    // The delay is counted from the system clock here, whereas secondsUntil counts from
    // TimeUtil::now().
    sendLocalNotification((notification.scheduledTime - TimeUtil::systemNow()).ticks / ticksPerSecond,
                          notification.body, notification.type);
}

void AppNotificationsManager::remindAt(Instant moment, const std::string& message, NotificationType type) {
    if (const auto seconds = secondsUntil(moment); seconds > 0) sendLocalNotification(seconds, message, type);
}

void AppNotificationsManager::scheduleNotifications() {
    const auto user = loggedInUser();
    // Everything below reads the user's records, and without a login even the invitations to come
    // back are left out.
    if (!user) return;
    scheduleBagNotifs(*user);
    // The invitations are evenly spaced: 60 * 1 * 4320 = 259200 seconds is 3 days, and the next
    // two follow after 6 and 9 days.
    for (int count = 1; count <= numberOfComeBacks; ++count)
        sendLocalNotification(60 * count * minutesInTheFutureForComeBack, translate("notification.comeBack-title"),
                              NotificationType::COME_BACK);
    scheduleTournamentNotifs(*user);
    scheduleUnclaimedContextualNotification(*user);
}

void AppNotificationsManager::scheduleBagNotifs(const User& user) {
    const auto readyText = [](BagType bagType) {
        return translate("notification.caseReady-title-withBagType",
                         {{"bagType", BagTypeUtil::getBagTypeDisplayName(bagType)}});
    };
    // The free bag is kept apart from the other entries and may be absent. A bag whose open time
    // has passed gets no reminder, because remindAt drops it.
    if (const auto& freeBag = user.mysteryBoxUserData->bronzeBag)
        remindAt(freeBag->openTime, readyText(BagType::free), NotificationType::FREE_PACK_AVAILABLE);
    for (const auto& entry : user.mysteryBoxUserData->entries)
        remindAt(entry->openTime, readyText(entry->bagType), NotificationType::MB_AVAILABLE);
}

void AppNotificationsManager::scheduleTournamentNotifs(const User& user) {
    if (scheduledTournaments.empty()) return;
    for (const auto& [key, entry] : user.tournamentUserData->activeEntries) {
        // An entry knows its tournament only by id, and the times are in the schedule's config. An
        // entry whose tournament is not in the current schedule is skipped.
        const auto scheduled = std::ranges::find(scheduledTournaments, entry->tournamentId, &TournamentInfo::id);
        if (scheduled != scheduledTournaments.end()) scheduleEntryNotifs(*entry, *(*scheduled)->config);
    }
}

void AppNotificationsManager::scheduleEntryNotifs(const TournamentUserData::TournamentEntry& entry,
                                                  const TournamentConfig& config) {
    // The end of the tournament is announced to eliminated players too; the stage reminders after
    // the return are not for them.
    remindAt(config.getEndTime(), translate("notification.tournamentComplete"), NotificationType::TOURNAMENT_COMPLETE);
    if (entry.eliminatedStageIndex) return;

    // Stages count from 0 here and from 1 in the text. With three stages, finishing index 1 gives
    // 2 < 3 and a reminder naming stage 2. Finishing index 2 gives 3 < 3, which is false, so the
    // last stage has only the tournament's own end reminder.
    const int stage = config.getActiveStageIndex();
    // A round still open is recalled three hours before the stage ends. With less time than that
    // left, the moment is past and remindAt plans nothing.
    if (!entry.isStageRoundCompleted(stage))
        remindAt(config.getStageEndTime() - Duration::fromHours(3),
                 translate(config.isMultiStage() ? "notification.tournament-stageNoSubmit-multi-body"
                                                 : "notification.tournament-stageNoSubmit-single-body"),
                 NotificationType::TOURNAMENT_STAGE_NO_SUBMIT);
    else if (stage + 1 < std::ssize(config.stages))
        remindAt(config.getStageEndTime(),
                 translate("notification.tournament-stageComplete-body", {{"stageIndex", std::to_string(stage + 1)}}),
                 NotificationType::TOURNAMENT_STAGE_COMPLETE);
}

void AppNotificationsManager::scheduleUnclaimedContextualNotification(const User& user) {
    for (const auto& [itemId, offer] : user.store->offers) {
        // Without both a start and a duration there is no end to count back from.
        if (!offer->isActive() || !offer->storeStartTime || !offer->durationInStore) continue;
        const Instant end = *offer->storeStartTime + offer->durationInStore->toDuration();
        const auto inSeconds = secondsUntil(end - Duration::fromHours(1));
        // The delay already stops one hour before the end, and it must itself exceed 60 * 60 =
        // 3600 seconds, so an offer needs more than two hours left. One ending in 3 hours gives
        // 7200 and is planned; one ending in 90 minutes gives 1800 and is not.
        if (inSeconds > 60 * minutesInTheFutureBeforeContexualStoreOfferExpiration)
            sendLocalNotification(inSeconds, translate("notification.unclaimedNotification"),
                                  NotificationType::CONTEXTUAL_OFFER);
    }
}

} // namespace tidelark
