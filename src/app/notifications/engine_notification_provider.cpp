/*
 * Hands reminders to the phone's local notifications and collects the push token from its
 * messaging service. The token can arrive in two ways, from the messaging started after Firebase
 * is ready or from an explicit request, and both store it in the same place. The explicit request
 * also settles a promise that its callers share.
 */
#include "app/notifications/engine_notification_provider.h"

#include "connection/boot/firebase_initializer_manager.h"
#include "core/time/time_util.h"
#include "platform/log.h"
#include "platform/phone/local_notifications.h"
#include "platform/phone/push_messaging.h"

namespace tidelark {

void EngineNotificationProvider::init(const Handle<Component>&, const std::string& projectName,
                                      const std::string& description) {
    // The channel is created under the id that ScheduleNotification later names as the group.
    phone<LocalNotifications>().createChannel(ChannelId, projectName, description);
    FirebaseInitializerManager::initFirebase()
        .then(this,
              [this](DependencyStatus status) {
                  // Messaging is started only when the dependencies are there; with another status
                  // no listener for tokens is registered.
                  if (status == DependencyStatus::Available)
                      phone<PushMessaging>().start(
                          Action<std::string>(this, &EngineNotificationProvider::OnTokenReceived));
              })
        .done();
}

void EngineNotificationProvider::ScheduleNotification(int triggerInSeconds, const std::string& title,
                                                      const std::string& text, int id, const NotificationUserData&) {
    // The phone wants an absolute time, so the delay is added to the current one: at 1000 with a
    // delay of 60, delivery is at 1060.
    phone<LocalNotifications>().schedule({.title = title,
                                          .body = text,
                                          .group = ChannelId,
                                          .badgeNumber = id,
                                          .deliveryUnixSeconds = TimeUtil::now().unixSeconds() + triggerInSeconds});
}

void EngineNotificationProvider::cancelAllNotifications() {
    phone<LocalNotifications>().cancelAll();
}

void EngineNotificationProvider::setRegistrationIdHandler(const std::string& providerName,
                                                          const std::string& registrationId) {
    pushNoteProvider = providerName;
    pushNoteToken = registrationId;
}

Task<std::string> EngineNotificationProvider::askForTokenAndroidAsync() {
    if (asyncAskInFlight) return *asyncAskInFlight;
    // The promise must exist before the request goes out, because finishAsking dereferences it.
    asyncAskInFlight.emplace();
    try {
        phone<PushMessaging>().fetchToken(
            Action<std::optional<std::string>>(this, &EngineNotificationProvider::finishAsking));
    } catch (const std::exception& exception) {
        logWarning("The push token cannot be asked for: {}", exception.what());
    }
    return *asyncAskInFlight;
}

void EngineNotificationProvider::finishAsking(const std::optional<std::string>& token) {
    if (!token) return asyncAskInFlight->reject(Exception("Pushnote token fetch failed"));
    // The token is stored before the promise resolves, so whoever continues from it also finds it
    // through getNotificationToken.
    OnTokenReceived(*token);
    asyncAskInFlight->resolve(*token);
}

} // namespace tidelark
