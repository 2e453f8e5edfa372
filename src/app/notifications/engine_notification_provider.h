// Schedules notifications with the phone, and fetches the device's push token.
#pragma once

#include "core/device/notification_provider.h"
#include "engine/async/promise.h"

namespace tidelark {

// The startup step of the notifications manager calls init once, before anything is scheduled. The
// token stays in memory only, and is gone with the object.
class EngineNotificationProvider final : public Object, public INotificationProvider {
public:
    static constexpr const char* ChannelId = "game_channel0";

    void init(const Handle<Component>& owner, const std::string& projectName, const std::string& description) override;
    void ScheduleNotification(int triggerInSeconds, const std::string& title, const std::string& text, int id,
                              const NotificationUserData& userData) override;
    void cancelAllNotifications() override;

    // The system's own settings decide these.
    void setNotificationsEnabled(bool) override {}
    bool notificationsEnabled() const override { return true; }
    void setBadge(int) override {}
    int getBadge() const override { return 0; }

    void setRegistrationIdHandler(const std::string& providerName, const std::string& registrationId) override;
    // Empty until a token has arrived, which callers take as the sign to ask for one.
    std::string getNotificationToken() const override { return pushNoteToken; }
    /// Asks once: every call gets the same promise.
    Task<std::string> askForTokenAndroidAsync();

private:
    // Both ways a token can arrive end here, so a later token overwrites an earlier one.
    void OnTokenReceived(const std::string& token) { setRegistrationIdHandler("FCM", token); }
    void finishAsking(const std::optional<std::string>& token);

    // Has no value until the first request. It is not cleared once settled, so later callers get
    // the same outcome, a failure included.
    std::optional<Promise<std::string>> asyncAskInFlight;
    std::string pushNoteProvider;
    std::string pushNoteToken;
};

} // namespace tidelark
