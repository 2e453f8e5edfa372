/*
 * Each kind of record becomes one line of text, marked G, S or P for general event, spend event or
 * profile, and goes to the server through log(). General events are filtered by a fixed list,
 * while spend events and profiles are written without a filter. Sending isn't waited for, and its
 * failures are ignored.
 */
#include "analytics/providers/server_log_analytics_provider.h"

#include "analytics/events/event_names.h"

namespace tidelark {
namespace {

using namespace AnalyticsConstants::Event;

// Applies to general events only. A new event stays out of the server's log until its name is
// added here.
constexpr const char* eventsToLog[] = {LOGIN,
                                       FIRST_LOGIN_TODAY,
                                       PURCHASE_CONFIRM,
                                       FIRST_PURCHASE,
                                       REAL_MONEY_PURCHASE,
                                       PAUSED,
                                       RESUMED,
                                       VIEW_STORE_ITEM,
                                       ADJUST_REVENUE,
                                       ADJUST_TRACK,
                                       ADJUST_TRACKING_FAILURE,
                                       PURCHASE_FLOW,
                                       APPS_FLYER_REVENUE,
                                       APPS_FLYER_TRACK,
                                       APPS_FLYER_TRACKING_FAILURE,
                                       DLC_FAILURE,
                                       STORE_FULFILL};

} // namespace

ServerLogAnalyticsProvider::ServerLogAnalyticsProvider(const Ref<IServerLogAnalyticsProviderSetupData>& setupData)
    : AnalyticsProvider(setupData), setupData(setupData) {
    // There is no SDK to start, so events are welcome from construction on.
    readyForEvents = true;
}

void ServerLogAnalyticsProvider::postGeneralEvent(GeneralAnalyticsEvent& event) {
    if (contains(eventsToLog, event.eventName)) log("ServerLogAnalytics(G) --> " + event.getSimpleString());
}

void ServerLogAnalyticsProvider::postSpendEvent(SpendAnalyticsEvent& event) {
    log("ServerLogAnalytics(S) --> " + event.getSimpleString());
}

bool ServerLogAnalyticsProvider::updateUserProfile(const IAnalyticsBelUser& user, const AnalyticsParameters& details) {
    log("ServerLogAnalytics(P) --> (User=" + user.getId() + ")" + CoreAnalyticsUtils::getStringFromDictionary(details));
    // Means that the line was handed over, not that the server has stored it.
    return true;
}

void ServerLogAnalyticsProvider::log(const std::string& message) {
    // The empty handler drops a failed request, so trouble with the log doesn't disturb the game.
    setupData->serverLog(message).catch_(noOwner, [] {}).done();
}

} // namespace tidelark
