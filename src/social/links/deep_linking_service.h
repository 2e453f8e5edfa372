// Holds the latest deep link until a screen acts on it, and announces its referral code.
#pragma once

#include "core/events/event_hub_event.h"
#include "social/links/deep_link_description.h"

#include <optional>

namespace tidelark {

/// Not replayed.
struct ReferrerCodeUpdatedEvent : EventHubEvent {
    /// Empty when the link has none, or was no link.
    std::string reffererCode;
};

class DeepLinkingServiceApi {
public:
    /// These two act on the registered service.
    static Ref<DeepLinkDescription> getDeepLinkDescriptionIfMatch(std::optional<std::string_view> command);
    static void clearDeepLinkDescription();

    virtual ~DeepLinkingServiceApi() = default;

    /// The pending link, if any.
    virtual Ref<DeepLinkDescription> getDeepLinkDescription() const = 0;
    virtual void clearDeepLink() = 0;
    /// Empty without a pending link that has one.
    virtual std::string getReferrerCode() const = 0;
    /// Codes come only from links in this build: the call is accepted and ignored.
    virtual void debugForceReferrerCode(const std::string& code) {}
    /// A text that is no link leaves none pending.
    virtual void setDeepLinkDescriptionFromString(std::string_view text) = 0;
    /// Without a command, any pending link matches.
    virtual Ref<DeepLinkDescription> deepLinkDescriptionIfMatch(std::optional<std::string_view> command) const = 0;
};

class DeepLinkingService final : public Object, public DeepLinkingServiceApi {
public:
    /// For callers that may run before the service exists. The link is then kept for it.
    static void setDeepLinkMaybeWayTooEarly(const std::string& text);
    /// The address that the game was launched with, if any.
    static std::string getNativeLinkUrl();

    DeepLinkingService();

    Ref<DeepLinkDescription> getDeepLinkDescription() const override { return deepLinkDescription; }
    void clearDeepLink() override { deepLinkDescription = {}; }
    std::string getReferrerCode() const override { return deepLinkDescription ? deepLinkDescription->referrerId : ""; }
    void setDeepLinkDescriptionFromString(std::string_view text) override;
    Ref<DeepLinkDescription> deepLinkDescriptionIfMatch(std::optional<std::string_view> command) const override;

private:
    static inline thread_local std::optional<std::string> earlySetDeepLinkString;

    Ref<DeepLinkDescription> deepLinkDescription;
    EventHubChannel<ReferrerCodeUpdatedEvent> _channel;
};

} // namespace tidelark
