/*
 * Turns moments of play, such as a cast, a collected mission or a changed wallet, into analytics
 * events, and passes purchase steps on to the service. Events meant for new players go through
 * sendUniqueTimeBasedAnalyticsEventIfNecessary, which checks how long ago the player joined and
 * then keeps a flag or a count in the preferences. The event's name is the key of that record, so
 * renaming an event also starts its record afresh.
 */
#include "analytics/analytics_utils.h"

#include "analytics/best_effort.h"
#include "analytics/game/game_analytics_constants.h"
#include "analytics/hub/analytics_service.h"
#include "engine/strings/strings.h"
#include "platform/preferences.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark::AnalyticsUtils {
namespace {

namespace Name = GameAnalyticsConstants::Event;
namespace Key = GameAnalyticsConstants::Parameter;

// Reads the rod and lure that are selected at the time of the call, not ones stored in the result,
// so it has to run before the player changes gear. A rod of level 3 whose rarity is named Rare is
// reported as Rare_3.
AnalyticsParameters describeCast(const CastResult& result, bool inDuel, const std::string& locationId) {
    const auto fishService = getService<FishServiceApi>();
    const auto rod = fishService->getSelectedUserRod(loggedInUser());
    AnalyticsParameters parameters{{Key::REEL_TIME, result.reelTime},
                                   {Key::POINTS, result.points},
                                   {Key::TOTAL_STARS, result.starRating},
                                   {Key::WEIGHT, result.weight},
                                   {Key::COINS_WON, result.coinsEarned},
                                   {Key::FISH_ID, result.fishId},
                                   {Key::MODE, inDuel ? "h2h" : "solo"},
                                   {Key::LOCATION, locationId},
                                   {"LURE_EQUIPPED", fishService->getSelectedUserLure(loggedInUser())->fishId},
                                   {"ROD_EQUIPPED", fmt::format("{}_{}", enumName(rod->rarity), rod->level)}};
    // Every boost type gets a key, on or off, so an unused boost is told apart from one that was
    // not reported. A new BoostType value adds its own parameter without a change here.
    for (const BoostType boost : enumValues<BoostType>())
        parameters[toUpper(enumName(boost)) + "_BOOST"] = result.boosts.contains(boost) ? "on" : "off";
    return parameters;
}

/// The count stops at `countToTrigger`, so it is reached only once.
bool countOccurrence(const std::string& eventName, int countToTrigger) {
    // With `countToTrigger` 2 and a stored 0, the first call stores 1 and returns false, and the
    // second stores 2 and returns true. Later calls compute 3, store nothing and return false.
    const int count = preferences().getInt(eventName) + 1;
    if (count <= countToTrigger) preferences().setInt(eventName, count);
    return count == countToTrigger;
}

// The presence of the key is what counts, not its text. It shares the key with countOccurrence but
// stores a string instead of a number, so one event name must keep to one of the two.
bool markFirstOccurrence(const std::string& eventName) {
    if (preferences().has(eventName)) return false;
    preferences().setString(eventName, "Sent");
    return true;
}

} // namespace

void sendAnalyticsCastResults(const CastResult& castResult, const Ref<CastContext>& castContext,
                              const std::string& locationId) {
    // The description is built inside the lambda, so an exception from looking up the service, rod
    // or lure is caught along with one from posting.
    bestEffort([&] {
        postAnalytics(Name::CAST_RESULT, describeCast(castResult, is<H2HCastContext>(castContext), locationId));
    });
}

void sendAnalyticsCollectMissionEvent(const std::string& missionId) {
    postAnalytics(Name::COLLECT_MISSION, {{Key::MISSION_ID, missionId}});
    // The second mission collected while the player is new triggers this event; the one above is
    // posted for each mission.
    sendUniqueTimeBasedAnalyticsEventIfNecessary(Name::COLLECT_MISSION_D1, defaultAdjustSendHour, 2);
}

// Flows are signed, new minus old: going from 50 premium to 30 reports -20 and a wallet of 30.
void sendCurrencyFlowAnalytic(const Wallet& prevWallet, const Wallet& wallet) {
    postAnalytics(Name::CURRENCY_FLOW_CLIENT,
                  {{Key::PREMIUM_CURRENCY_FLOW, wallet.premium - prevWallet.premium},
                   {Key::VIRTUAL_CURRENCY_FLOW, wallet.virtualCoins - prevWallet.virtualCoins},
                   {Key::WALLET_PC, wallet.premium},
                   {Key::WALLET_VC, wallet.virtualCoins}});
    // Only a fall in premium currency counts as spending. The 0 asks for the first occurrence
    // instead of a count.
    if (wallet.premium < prevWallet.premium)
        sendUniqueTimeBasedAnalyticsEventIfNecessary(Name::SPENT_PREMIUM_CURRENCY_1, defaultAdjustSendHour, 0);
}

void sendPurchaseFlowEvent(const std::string& stepName, const AnalyticsParameters& extra) {
    if (const auto analytics = safeGetService<AnalyticsServiceApi>()) analytics->sendPurchaseFlowEvent(stepName, extra);
}

void sendPurchaseFlowInfo(const std::string& stepName, const std::string& message, std::optional<int> stage) {
    if (const auto analytics = safeGetService<AnalyticsServiceApi>())
        analytics->sendPurchaseFlowInfo(stepName, message, stage);
}

void sendPurchaseFlowError(const std::string& stepName, const std::string& message, std::optional<int> stage) {
    if (const auto analytics = safeGetService<AnalyticsServiceApi>())
        analytics->sendPurchaseFlowError(stepName, message, stage);
}

bool sendUniqueTimeBasedAnalyticsEventIfNecessary(const std::string& eventName, int hoursLimit, int countToTrigger) {
    // Returns before anything is recorded, so occurrences after the first `hoursLimit` hours
    // neither count nor use up the flag.
    if (!isNewUserWithinFirstDuration(hoursLimit)) return false;
    const bool due = countToTrigger < 1 ? markFirstOccurrence(eventName) : countOccurrence(eventName, countToTrigger);
    if (due) postAnalytics(eventName);
    // Saved even when nothing was due, since the count may have gone up.
    preferences().save();
    return due;
}

bool isNewUserWithinFirstDuration(int hoursLimit) {
    return joinedWithin(loggedInUser(), hoursLimit);
}

// An existing result is kept, as try_emplace does not overwrite; without a `resultString` the
// parameters stay as they are.
void fillAnalyticsCommonData(AnalyticsParameters& parameters, const std::optional<std::string>& resultString) {
    if (resultString) parameters.try_emplace(Key::RESULT, *resultString);
}

} // namespace tidelark::AnalyticsUtils
