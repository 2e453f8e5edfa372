// The system's question whether the game may track the player across apps. A desktop never asks it.
#pragma once

#include "platform/phone/phone.h"

#include <functional>
#include <map>
#include <optional>

namespace tidelark {

enum class AppTrackingStatus { NotDetermined, Restricted, Denied, Authorized };

class AppTracking : public PhoneFacility {
public:
    using Listener = std::function<void(AppTrackingStatus)>;

    static std::unique_ptr<AppTracking> createDefault() { return std::make_unique<AppTracking>(); }

    /// One listener for each key, until it is removed.
    void addAnswerListener(const void* key, Listener listener) { _listeners[key] = std::move(listener); }
    void removeAnswerListener(const void* key) { _listeners.erase(key); }

    /// Absent until the player has answered.
    std::optional<AppTrackingStatus> status() const { return _status; }

    /// Absent until the player has answered.
    std::optional<AppTrackingStatus> usersResponse() const { return _usersResponse; }

    /// Called by the system's side once the player has answered.
    void deliverAnswer(AppTrackingStatus status) {
        _status = status;
        _usersResponse = status;
        for (const auto& [key, listener] : std::map(_listeners)) listener(status);
    }

private:
    std::optional<AppTrackingStatus> _status;
    std::map<const void*, Listener> _listeners;
    std::optional<AppTrackingStatus> _usersResponse;
};

} // namespace tidelark
