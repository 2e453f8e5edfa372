// One analytics record. The hub hands the same object to every provider, so what one adds, the later ones see.
#pragma once

#include "analytics/events/analytics_value.h"
#include "core/events/event_bus.h"
#include "engine/time/instant.h"

namespace tidelark {

class IAnalyticsBelUser;

class AnalyticsEvent : public Quillon::EventBase {
public:
    virtual ~AnalyticsEvent() = default;

    /// Never overwrites, and drops a null value.
    void addIfMissing(const std::string& key, const AnalyticsValue& value);
    void addIfMissing(const AnalyticsParameters& entries);

    /// Absent when missing or of another type.
    template <class T>
    std::optional<T> getValue(const std::string& parameterKey) const {
        const AnalyticsValue* value = findValue(parameters, parameterKey);
        const T* typed = value ? value->as<T>() : nullptr;
        return typed ? std::optional(*typed) : std::nullopt;
    }
    std::optional<std::string> getText(const std::string& key) const { return getValue<std::string>(key); }

    std::string getParameterString() const { return CoreAnalyticsUtils::getStringFromDictionary(parameters); }
    std::string getSimpleString() const;
    virtual std::string ToString() const;

    /// The key under which the player's settings remember that a one-time event was sent.
    std::string clientSettingsName() const { return getClientSettingsEventName(eventName); }
    static std::string getClientSettingsEventName(const std::string& name) { return "AnalyticsEvent-" + name; }
    static std::string boolToString(std::optional<bool> value) { return value == true ? "true" : "false"; }

    Instant eventTime;
    std::string eventName;
    /// The hub and the providers fill it in.
    Ref<IAnalyticsBelUser> user;
    AnalyticsParameters parameters;

protected:
    AnalyticsEvent(Ref<IAnalyticsBelUser> user, std::string eventName, const AnalyticsParameters& entries);
    AnalyticsEvent(const AnalyticsEvent&) = default;
    AnalyticsEvent& operator=(const AnalyticsEvent&) = default;
};

struct GeneralAnalyticsEvent : AnalyticsEvent {
    GeneralAnalyticsEvent(Ref<IAnalyticsBelUser> user, std::string eventName, const AnalyticsParameters& entries = {})
        : AnalyticsEvent(std::move(user), std::move(eventName), entries) {}
};

struct AdAnalyticsEvent : AnalyticsEvent {
    AdAnalyticsEvent(Ref<IAnalyticsBelUser> user, std::string eventName, double amount, std::string currency)
        : AnalyticsEvent(std::move(user), std::move(eventName), {}), amount(amount), currency(std::move(currency)) {}
    std::string ToString() const override;

    double amount;
    std::string currency;
};

struct SpendAnalyticsEvent : AnalyticsEvent {
    SpendAnalyticsEvent(Ref<IAnalyticsBelUser> user, float spendValue, const AnalyticsParameters& entries = {})
        : AnalyticsEvent(std::move(user), "SpendEvent", entries), spendValue(spendValue) {}
    std::string ToString() const override;

    float spendValue;
};

/// Carries the fields of the player's profile.
struct UserUpdateEvent : AnalyticsEvent {
    explicit UserUpdateEvent(Ref<IAnalyticsBelUser> user, const AnalyticsParameters& entries = {})
        : AnalyticsEvent(std::move(user), "UserUpdate", entries) {}
    std::string ToString() const override { return "USER UPDATE:" + AnalyticsEvent::ToString(); }
};

} // namespace tidelark
