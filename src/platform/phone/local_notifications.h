// Reminders that the system shows while the game is not running. The desktop only keeps the list.
#pragma once

#include "platform/phone/phone.h"

#include <cstdint>

namespace tidelark {

struct LocalNotification {
    std::string title;
    std::string body;
    std::string group;
    int badgeNumber = 0;
    std::int64_t deliveryUnixSeconds = 0;
};

class LocalNotifications : public PhoneFacility {
public:
    static std::unique_ptr<LocalNotifications> createDefault() { return std::make_unique<LocalNotifications>(); }

    virtual void createChannel(const std::string& id, const std::string& name, const std::string& description) {
        recordPhoneCall("LocalNotifications.createChannel", {id, name, description});
    }
    virtual void schedule(LocalNotification notification) { _pending.push_back(std::move(notification)); }
    virtual void cancelAll() { _pending.clear(); }

    const std::vector<LocalNotification>& pending() const { return _pending; }

private:
    std::vector<LocalNotification> _pending;
};

} // namespace tidelark
