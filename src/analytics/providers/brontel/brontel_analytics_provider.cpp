/*
 * Translates four kinds of general events into Brontel records and runs the SDK through setup,
 * start at login and stop at cleanup. Events are matched by name and passed to the delegate, whose
 * methods each fill a record and queue it. The flag isEnabled, settled in initialize(), decides
 * whether login starts the SDK and whether cleanup stops it.
 */
#include "analytics/providers/brontel/brontel_analytics_provider.h"

#include "analytics/events/event_names.h"
#include "analytics/events/parameter_keys.h"
#include "analytics/providers/brontel/brontel_events.h"
#include "core/diagnostics/crash_manager.h"

namespace tidelark {

void BrontelBusinessLayerDelegate::ReportInitEvent() {
    BrontelEvents::ClientInit().Queue();
}

// Queues the same client_init record as ReportInitEvent(), so calling both gives two records.
void BrontelBusinessLayerDelegate::ReportClientInitEvent() {
    BrontelEvents::ClientInit().Queue();
}

void BrontelBusinessLayerDelegate::ReportAppTerminationEvent() {
    BrontelEvents::AppTermination().Queue();
}

void BrontelBusinessLayerDelegate::ReportTutorialFunnelEvent(const std::optional<std::string>& step) {
    BrontelEvents::TutorialFunnel record;
    record.setStep(step);
    record.Queue();
}

void BrontelBusinessLayerDelegate::ReportExternalIdUpdate(const std::string& type, const std::string& id) {
    BrontelEvents::ExternalIdUpdate record;
    record.setType(type);
    record.setId(id);
    record.Queue();
}

void BrontelBusinessLayerDelegate::ReportInviteFriendEvent(const std::optional<std::string>& channel) {
    BrontelEvents::InviteFriend record;
    record.setChannel(channel);
    record.Queue();
}

// An exception during setup turns the provider off and leaves a breadcrumb, so the game goes on
// without Brontel.
void BrontelAnalyticsProvider::initialize() try {
    isEnabled = !setupData->brontelDisabled();
    if (!isEnabled) return logInfo("BrontelAnalyticsProvider: Disabled.");
    phone<BrontelSdk>().Setup(setupData->environmentProperties(), setupData->brontelBusinessLayerDelegate(), "");
    phone<BrontelSdk>().setVerboseLogs(false);
} catch (const std::exception& failure) {
    CrashManager::leaveBreadcrumb(
        fmt::format("BrontelAnalyticsProvider - initialize exception {}. Disabling Brontel", failure.what()));
    isEnabled = false;
}

// Starts the SDK only if it is not running yet, but sets the user and session each time, so a
// second login replaces both. readyForEvents comes last, once the ids are in place.
void BrontelAnalyticsProvider::handleUserLogin(const Ref<IAnalyticsBelUser>& user) {
    if (!isEnabled) return refuseEvents();
    auto& sdk = phone<BrontelSdk>();
    if (!sdk.isStarted()) sdk.Start();
    sdk.SetUserId(user->getId());
    sdk.setSessionId(user->getSessionId());
    readyForEvents = true;
}

void BrontelAnalyticsProvider::cleanup() {
    AnalyticsProvider::cleanup();
    if (isEnabled) phone<BrontelSdk>().Stop();
}

// Names without a branch here are ignored. A missing tutorial step or invite channel is passed on
// as null, leaving the record to deal with it.
void BrontelAnalyticsProvider::postGeneralEvent(GeneralAnalyticsEvent& event) {
    namespace Name = AnalyticsConstants::Event;
    namespace Key = AnalyticsConstants::Parameter;
    const auto reporter = setupData->brontelBusinessLayerDelegate();
    const std::string& name = event.eventName;

    if (name == Name::FTUE_STEP_COMPLETE) {
        reporter->ReportTutorialFunnelEvent(event.getText(Key::WHAT));
    } else if (name == Name::APP_TERMINATION) {
        reporter->ReportAppTerminationEvent();
    } else if (name == Name::INVITE_FLOW) {
        reporter->ReportInviteFriendEvent(event.getText(Key::SEND_PLATFORM));
    } else if (name == Name::EXTERNAL_ID_UPDATED) {
        const auto type = event.getText(Key::TYPE);
        const auto id = event.getText(Key::EXTERNAL_ID);
        // Both parts are needed to identify an account, so an update with just one of them is
        // dropped.
        if (type && id) reporter->ReportExternalIdUpdate(*type, *id);
    }
}

} // namespace tidelark
