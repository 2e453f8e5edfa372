// What the notifications manager needs of a device's notification service, and the provider that does nothing.
#pragma once

#include "engine/scene/component.h"

#include <map>
#include <string>

namespace tidelark {

using NotificationUserData = std::map<std::string, std::string>;

// The device side of NotificationsManager, which numbers the notifications and leaves scheduling
// and cancelling to the provider.
struct INotificationProvider {
    virtual ~INotificationProvider() = default;
    /// `description` names the notification channel.
    virtual void init(const Handle<Component>& owner, const std::string& projectName,
                      const std::string& description) = 0;
    virtual void setNotificationsEnabled(bool enabled) = 0;
    // The manager reads this straight after setNotificationsEnabled and goes by the answer, so a
    // provider may refuse to switch on.
    virtual bool notificationsEnabled() const = 0;
    virtual void setBadge(int badgeNumber) = 0;
    virtual int getBadge() const = 0;
    // The manager's ids run 1, 2, 3 and start over after cancelAllNotifications, so an id is
    // unique only within one batch.
    virtual void ScheduleNotification(int triggerInSeconds, const std::string& title, const std::string& text, int id,
                                      const NotificationUserData& userData) = 0;
    virtual void cancelAllNotifications() = 0;
    virtual void setRegistrationIdHandler(const std::string& providerName, const std::string& registrationId) = 0;
    /// The push token; empty while unknown.
    virtual std::string getNotificationToken() const = 0;
};

// Lets the manager run with no notification service: calls are accepted and dropped.
struct NullNotificationProvider final : INotificationProvider {
    void init(const Handle<Component>&, const std::string&, const std::string&) override {}
    void setNotificationsEnabled(bool) override {}
    // Reporting false even after enabling keeps sendLocalNotification from scheduling.
    bool notificationsEnabled() const override { return false; }
    void setBadge(int) override {}
    int getBadge() const override { return 0; }
    void ScheduleNotification(int, const std::string&, const std::string&, int, const NotificationUserData&) override {}
    void cancelAllNotifications() override {}
    void setRegistrationIdHandler(const std::string&, const std::string&) override {}
    std::string getNotificationToken() const override { return {}; }
};

} // namespace tidelark
