// The install-attribution SDK and its ad-revenue module. The desktop form only records the calls.
#pragma once

#include "platform/phone/phone.h"
#include "platform/phone/sdk/sdk_value.h"

#include <functional>

namespace tidelark {

/// Answers come on the main thread.
class AppsFlyerSdk : public PhoneFacility {
public:
    // Starts out as NOT_FOUND, so a result nobody filled in does not pass for a link.
    struct DeepLink {
        enum class Status { FOUND, NOT_FOUND, ERROR };
        Status status = Status::NOT_FOUND;
        std::string error;
        bool isDeferred = false;
        std::string value;
    };
    /// Takes the name of one of the SDK's callbacks, and its argument.
    using Receiver = std::function<void(std::string_view callback, const std::string& text)>;

    static std::unique_ptr<AppsFlyerSdk> createDefault() { return std::make_unique<AppsFlyerSdk>(); }

    // Only the app id reaches the record: the developer key is left out of it, and the receiver is
    // dropped, so no conversion callback arrives here.
    virtual void init(const std::string& /*developerKey*/, const std::string& appId, const Receiver& /*conversions*/) {
        record("init", appId);
    }
    virtual void enableTcfDataCollection() { record("enableTcfDataCollection"); }
    /// For the ad-revenue module too.
    virtual void setIsDebug(bool debug) { record("setIsDebug", {}, {{"debug", debug}}); }
    virtual void setCustomerUserId(const std::string& userId) { record("setCustomerUserId", userId); }
    virtual void start() { record("start"); }
    virtual void startAdRevenue() { record("startAdRevenue"); }

    virtual void sendEvent(const std::string& name, const SdkProperties& values) { record("sendEvent", name, values); }
    virtual void logAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                              const std::string& currency) {
        // The network is the leading argument and the rest travel as named properties, with the
        // revenue still a number at this point.
        record("logAdRevenue", network, {{"mediation", mediation}, {"revenue", revenue}, {"currency", currency}});
    }

    // Both ids are empty in this form, so callers have to cope with an empty id.
    virtual std::string attributionId() const { return {}; }
    virtual std::string appsFlyerId() const { return {}; }

    // The receiver is never called here, so game code must not block progress on an invite link
    // arriving.
    virtual void generateUserInviteLink(const SdkProperties& parameters, const Receiver& /*answers*/) {
        record("generateUserInviteLink", {}, parameters);
    }
    virtual void recordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const SdkProperties& parameters) {
        // Both ids share the single leading argument: app "123" with campaign "spring" is recorded
        // as "123/spring".
        record("recordCrossPromoteImpression", appId + "/" + campaign, parameters);
    }
    virtual void attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const SdkProperties& parameters, const Receiver& /*answers*/) {
        record("attributeAndOpenStore", appId + "/" + campaign, parameters);
    }

    // Empty until somebody assigns it, and calling an empty std::function throws, so whoever
    // delivers a deep link has to test it first.
    std::function<void(const DeepLink&)> onDeepLink;

private:
    // Gives every call of this class the "AppsFlyer." prefix, which differs from the class name:
    // look up "AppsFlyer.start", not "AppsFlyerSdk.start". An operation without a main argument
    // passes an empty `first`.
    static void record(const std::string& operation, std::string first = {}, const SdkProperties& properties = {}) {
        recordPhoneCall("AppsFlyer." + operation, recordedArguments(std::move(first), properties));
    }
};

} // namespace tidelark
