/*
 * Wraps plain names, keys and values in event objects and hands them to the virtual
 * postAnalyticsEvent, which the concrete service supplies. The helpers pass nullptr for the user,
 * so the service fills in the current one. Info and error notes about a purchase both run through
 * sendPurchaseFlowEvent, which flushes after posting. The free function at the end looks the
 * service up on each call, so its callers need not hold one.
 */
#include "analytics/analytics_service_api.h"

#include "analytics/events/event_names.h"
#include "analytics/events/parameter_keys.h"
#include "analytics/events/parameter_values.h"
#include "core/startup/service_locator.h"

namespace tidelark {
namespace {

namespace Name = AnalyticsConstants::Event;
namespace Key = AnalyticsConstants::Parameter;

// The stage key is in the list even when `stage` is empty; the optional is passed on as it is.
AnalyticsParameters purchaseNote(const char* type, const std::string& message, std::optional<int> stage) {
    return {{Key::TYPE, type}, {Key::WHAT, message}, {Key::STAGE_NUMBER, stage}};
}

} // namespace

void AnalyticsServiceApi::postGeneralEventWithDefaultUser(const std::string& eventName,
                                                          const AnalyticsParameters& parameters) {
    postAnalyticsEvent(makeRef<GeneralAnalyticsEvent>(nullptr, eventName, parameters));
}

void AnalyticsServiceApi::postGeneralEventWithDefaultUser(const std::string& eventName, const std::string& key1,
                                                          AnalyticsValue value1) {
    postGeneralEventWithDefaultUser(eventName, {{key1, std::move(value1)}});
}

void AnalyticsServiceApi::postSpendEventWithDefaultUser(float value, const AnalyticsParameters& parameters) {
    postAnalyticsEvent(makeRef<SpendAnalyticsEvent>(nullptr, value, parameters));
}

void AnalyticsServiceApi::postAdEventWithDefaultUser(const std::string& eventName, double amount,
                                                     const std::string& currency) {
    postAnalyticsEvent(makeRef<AdAnalyticsEvent>(nullptr, eventName, amount, currency));
}

// Posts two events: one for each view, with the item's details, and a bare one that
// postOneTimeEventIfNecessary lets through once for each player. No hours limit is given, so the
// second does not depend on when the player joined.
void AnalyticsServiceApi::sendAnalyticsViewStoreItem(const std::string& itemName, const std::string& itemType) {
    postGeneralEventWithDefaultUser(Name::VIEW_STORE_ITEM, {{Key::ITEM_NAME, itemName}, {Key::ITEM_TYPE, itemType}});
    postOneTimeEventIfNecessary(makeRef<GeneralAnalyticsEvent>(nullptr, Name::VIEW_STORE_ITEM_1));
}

void AnalyticsServiceApi::sendPurchaseFlowInfo(const std::string& stepName, const std::string& message,
                                               std::optional<int> stage) {
    sendPurchaseFlowEvent(stepName, purchaseNote(AnalyticsConstants::Value::INFO, message, stage));
}

void AnalyticsServiceApi::sendPurchaseFlowError(const std::string& stepName, const std::string& message,
                                                std::optional<int> stage) {
    sendPurchaseFlowEvent(stepName, purchaseNote(AnalyticsConstants::Value::ERROR, message, stage));
}

void AnalyticsServiceApi::sendPurchaseFlowEvent(const std::string& stepName, const AnalyticsParameters& extra) {
    const auto event = makeRef<GeneralAnalyticsEvent>(nullptr, Name::PURCHASE_FLOW);
    // The step goes in before `extra`, so a step key inside `extra` does not replace `stepName`.
    event->addIfMissing(Key::STEP, stepName);
    event->addIfMissing(extra);
    postAnalyticsEvent(event);
    // Flushed at once, so that a purchase step does not wait for whatever is posted next.
    flush();
}

void postAnalytics(const std::string& eventName, const AnalyticsParameters& parameters) {
    // Without a service the event is dropped, not kept for later.
    if (const auto analytics = safeGetService<AnalyticsServiceApi>())
        analytics->postGeneralEventWithDefaultUser(eventName, parameters);
}

} // namespace tidelark
