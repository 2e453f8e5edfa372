/*
 * Runs the gift command and keeps subscribers supplied with the player's gift data. Both kinds of
 * sending go through one exchange, which reports to analytics and returns the outcome by friend
 * without touching the stored record. That record is replaced when sideband data brings a new one:
 * it is stored, then published, and then a timer is set for the next gift that becomes claimable.
 */
#include "services/progression/gifts/gift_service.h"

#include "analytics/analytics_service_api.h"
#include "connection/connection_service_api.h"
#include "core/tasks/auto_promise_timer.h"
#include "core/time/time_util.h"
#include "services/player/sideband_data.h"

namespace tidelark {

namespace {

void postGiftInteraction(const AcceptAndSendGiftsCommand::Params& params, const GiftServiceApi::GiftResults& results) {
    // The first friend's node alone supplies the amount: two gifts of 50 coins are reported as 50.
    // With no results, or no gift sent to that friend, the amount is -1.
    const auto sentGift = results.empty() ? nullptr : results.front().second.sentGift;
    AnalyticsParameters parameters{{"ACTION", params.initialSend ? "send-and-request" : "accept-and-send"},
                                   {"gift-amount", sentGift ? sentGift->coins : -1},
                                   {"gift-type", "virtual"}};
    // Left out when no list was given, while an empty list reports 0.
    if (params.friendUserIds) parameters["friends-count"] = params.friendUserIds->size();
    postAnalytics("gift-interaction", parameters);
}

} // namespace

GiftService::GiftService() {
    _channel = eventHub().registerPublisher<UserGiftDataUpdatedEvent>(this, &GiftService::generateInitialStateEvents);
}

Task<GiftService::GiftResults> GiftService::sendInitialGifts(FriendIds friendUserIds) {
    return exchangeGifts({.initialSend = true, .friendUserIds = friendUserIds});
}

Task<GiftService::GiftResults> GiftService::acceptAndSend(FriendIds friendUserIds) {
    return exchangeGifts({.initialSend = false, .friendUserIds = friendUserIds});
}

bool GiftService::isEligibleForInitialGift(const std::string& friendId) const {
    const auto gifts = user()->giftUserData;
    if (!gifts) return true;
    // One trace is enough to rule a friend out: a first gift sent, a gift accepted, or one still
    // pending.
    return !gifts->sentInitialGiftUserIds.contains(friendId) && !gifts->acceptedGiftTimestamps.contains(friendId) &&
           std::ranges::none_of(gifts->pendingGifts, [&](const auto& gift) { return gift->senderUserId == friendId; });
}

Task<GiftService::GiftResults> GiftService::exchangeGifts(AcceptAndSendGiftsCommand::Params params) {
    const auto result = co_await connectionService->runCommand<AcceptAndSendGiftsCommand>(params);
    postGiftInteraction(params, result->giftResults);
    co_return result->giftResults;
}

void GiftService::handleSidebandData(const SidebandData& sideband) {
    if (!sideband.giftUserData) return;
    user()->giftUserData = sideband.giftUserData;
    publishGiftData();
    publishAtNextClaimTime(*sideband.giftUserData);
}

void GiftService::publishGiftData() {
    // The timer may call this long after it was set, so the player is checked again and the record
    // is read afresh.
    if (user()) _channel.publishEvent({.giftUserData = user()->giftUserData}).done();
}

void GiftService::publishAtNextClaimTime(const GiftUserData& gifts) {
    const Instant now = TimeUtil::now();
    std::optional<Instant> next;
    // Finds the earliest claim time still ahead. At 12:00, gifts due at 11:00, 15:00 and 13:00
    // give 13:00, a wait of 3600 seconds; the one due at 11:00 is already claimable.
    for (const auto& gift : gifts.pendingGifts)
        if (gift->claimTime > now && (!next || gift->claimTime < *next)) next = gift->claimTime;
    if (next)
        AutoPromiseTimer::instance()
            ->WaitFor(float((*next - now).totalSeconds()))
            .then(this, &GiftService::publishGiftData)
            .done();
}

std::vector<UserGiftDataUpdatedEvent> GiftService::generateInitialStateEvents() const {
    if (!user()) return {};
    return {{.giftUserData = user()->giftUserData}};
}

} // namespace tidelark
