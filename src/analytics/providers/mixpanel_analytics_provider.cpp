/*
 * Events and profile details are turned into SDK values and passed on while isEnabled holds, which
 * initialize() decides from the configuration. A login identifies the player and starts a short
 * wait, and the periodic ping marks the provider as ready once that wait is over. Purchases also
 * update running totals on the player's profile, through a separate call.
 */
#include "analytics/providers/mixpanel_analytics_provider.h"

#include "analytics/events/parameter_keys.h"
#include "core/diagnostics/crash_manager.h"
#include "core/time/time_util.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "platform/phone/sdk/mixpanel_sdk.h"

namespace tidelark {
namespace {

namespace Key = AnalyticsConstants::Parameter;

MixpanelSdk& sdk() {
    return phone<MixpanelSdk>();
}

std::string distinctId() {
    const auto id = sdk().distinctId();
    return id.empty() ? "unknown" : id;
}

} // namespace

void MixPanelAnalyticsProvider::initialize() {
    const int interval = setupData->mixpanelFlushIntervalSeconds();
    // Applied even when the provider is disabled. An interval below 1 counts as unset: 0 gives 60
    // seconds, while 15 stays 15.
    sdk().apply({.RuntimeToken = setupData->MixPanelToken(),
                 .DebugToken = setupData->MixPanelToken(),
                 .FlushInterval = interval >= 1 ? interval : DEFAULT_FLUSH_INTERVAL_SECONDS});
    isEnabled = !setupData->mixpanelDisabled();
    try {
        if (isEnabled) sdk().reset();
    } catch (const std::exception& failure) {
        // A failed reset leaves a breadcrumb and no more; the provider stays enabled.
        CrashManager::leaveBreadcrumb(fmt::format("MixPanelAnalyticsProvider - Reset exception {}", failure.what()));
    }
}

void MixPanelAnalyticsProvider::handleUserLogin(const Ref<IAnalyticsBelUser>& user) {
    startupTime = TimeUtil::now();
    if (isEnabled) sdk().identify(user->getId());
}

void MixPanelAnalyticsProvider::handlePeriodicPingEvent() {
    AnalyticsProvider::handlePeriodicPingEvent();
    // The wait must be exceeded, so exactly 10 seconds is still too early. Before a login there is
    // no start time and nothing happens.
    if (!startupTime || (TimeUtil::now() - *startupTime).totalSeconds() <= STARTUP_DELAY_SECONDS) return;
    readyForEvents = true;
    // Ends the wait, so later pings return early until another login sets the time again.
    startupTime.reset();
}

void MixPanelAnalyticsProvider::flush() {
    if (isEnabled) sdk().flush();
}

void MixPanelAnalyticsProvider::cleanup() {
    AnalyticsProvider::cleanup();
    // Comes last, so that whatever the base class passes on during its cleanup is sent too.
    flush();
}

void MixPanelAnalyticsProvider::track(AnalyticsEvent& event) const {
    if (!isEnabled) return;
    // These additions change the event itself and must come before the loop below, which copies
    // its parameters. An id or time that the event already carries is kept.
    event.addIfMissing(Key::MP_DISTINCTID, distinctId());
    // Taken from the event's own time, so an event that was held back isn't dated by when it was
    // sent.
    event.addIfMissing(Key::MP_TIME, (event.eventTime - Instant()).totalSeconds());
    setupData->addAttributionParametersToEvent(event);

    SdkProperties properties;
    for (const auto& [key, value] : event.parameters) properties.emplace_back(key, value.forSdk());
    sdk().track(event.eventName, properties);
}

void MixPanelAnalyticsProvider::sendUserProfile(const Ref<IAnalyticsBelUser>& user,
                                                const Ref<AnalyticsParameters>& details) {
    if (!isEnabled) return;
    // Writes into the caller's map, which is shared, but leaves an id that is already there.
    details->try_emplace(Key::MP_DISTINCTID, distinctId());
    AnalyticsProvider::sendUserProfile(user, details);
}

bool MixPanelAnalyticsProvider::updateUserProfile(const IAnalyticsBelUser& user, const AnalyticsParameters& details) {
    if (!isEnabled) return false;
    sdk().setName(user.getUsername());
    for (const auto& [key, value] : details)
        sdk().set(key, value.as<std::vector<std::string>>() ? SdkValue(value.text()) : value.forSdk());
    // std::exchange returns the old flag, so the first update counts a login and later ones from
    // this object don't.
    if (!std::exchange(hasIncrementedUserLogin, true)) sdk().increment(AnalyticsConstants::UserValue::TOTAL_LOGINS, 1);
    return true;
}

void MixPanelAnalyticsProvider::trackPeoplePropertiesForPurchases(float price) const {
    if (!isEnabled) return;
    // By way of its text, so that 0.99 stays 0.99.
    const double amount = parseDouble(invariantText(price)).value();
    const auto today = TimeUtil::instantToSystemDateTime(TimeUtil::systemNow()).format("MM/dd/yyyy");
    sdk().trackCharge(amount);
    // setOnce keeps the date of the first purchase, while the next line overwrites its own each
    // time. After purchases of 4.99 and 0.99 the lifetime values are 5.98 and 2.
    sdk().setOnce("First Purchase", today);
    sdk().set("Last Purchase", today);
    sdk().increment("Lifetime Revenue", amount);
    sdk().increment("Lifetime Purchases", 1);
    // Sends the purchase now instead of at the next flush interval.
    sdk().flush();
}

} // namespace tidelark
