// Rewards for rewarded videos. Each UTC day brings a progressive track, taken in turn from the rules; a video watched
// to the end pays the next reward on it. The client names no reward: the server pays the one the player has reached,
// so a claim can neither skip ahead nor be paid twice, and a video begun before the reset earns nothing.
#include "server/commands/command.h"
#include "server/game/records/offers.h"
#include "server/game/rewards/rewards.h"
#include "server/game/upkeep.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

constexpr std::string_view TRACK_PLACEMENT = "progressiveRewards";

std::chrono::days trackLength(const Player& player) {
    return std::chrono::days(std::max<std::int64_t>(1, player.rules["ads"]["trackDays"].integerOr(1)));
}

TimePoint endOf(const Player& player, const Json& track) {
    return parseTime(RewardTrack(track).startTime().text()) + trackLength(player);
}

/// Days since the epoch, so that consecutive tracks differ.
std::int64_t dayNumber(TimePoint time) {
    return std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
}

/// Starts the day's track once the last one has reset.
void startTrack(Player& player) {
    const auto watchAndEarn = watchAndEarnOf(player);
    const auto current = watchAndEarn.currentRewardTrack();
    if (!current.isNull() && endOf(player, current) > player.now) return;
    // Whole: the track just ended is kept as it stood when it ended.
    if (!current.isNull()) watchAndEarn.previousRewardTrack() = current;
    const auto& order = player.rules["ads"]["tracks"].items();
    if (order.empty()) {
        watchAndEarn.endTrack();
        return;
    }
    const auto start = nextMidnight(player.now) - std::chrono::days(1);
    const auto length = trackLength(player);
    const auto& id = order[std::size_t(dayNumber(start) / length.count()) % order.size()];
    // Whole: the day's track starts again from its first reward, whatever the last one had claimed.
    watchAndEarn.currentRewardTrack() = newRewardTrack(id, formatTime(start), formatPeriod(length));
}

const Upkeep adsUpkeep{"ads", startTrack};

const Json& placementRules(const Player& player, std::string_view placement) {
    for (const auto& rules : player.gameData["wtoePlacements"].items())
        if (rules["placement"] == placement) return rules;
    throw Refusal("INVALID_DATA", fmt::format("No placement {:?}", placement.substr(0, 64)));
}

TimePoint startOfVideo(const Call& call) {
    try {
        return parseTime(call.params["userStartedAdTime"].text());
    } catch (const InvalidArgument&) {
        throw Refusal("INVALID_DATA", "The video has no start time");
    }
}

/// The track's rewards in order; empty entries stand for nothing.
std::vector<std::string> rewardIdsOf(const Player& player, const Json& track) {
    std::vector<std::string> ids;
    for (const auto& id :
         player.gameData["progressiveRewardTracks"][RewardTrack(track).id().text()]["rewardIds"].items())
        if (!id.text().empty()) ids.emplace_back(id.text());
    return ids;
}

Json payNextReward(Player& player, TimePoint videoStarted) {
    auto& current = watchAndEarnOf(player).currentRewardTrack();
    require(!current.isNull(), "No track is open");
    const RewardTrack track(current);
    require(videoStarted >= parseTime(track.startTime().text()), "The video began before the track reset");
    const auto rewardIds = rewardIdsOf(player, current);
    const auto index = track.nextToClaimIndex().integerOr(0);
    require(index < std::int64_t(rewardIds.size()), "Every reward of the track is claimed");
    track.nextToClaimIndex() = index + 1;
    return giveReward(player, player.tables.reward(rewardIds[std::size_t(index)]));
}

Json claimWatchAndEarnReward(Call& call) {
    auto& player = call.player;
    const auto& placement = call.params["placement"].text();
    const auto& rules = placementRules(player, placement);
    const auto videoStarted = startOfVideo(call);
    require(videoStarted <= player.now, "The video has not begun");

    auto& lastClaim = lastVideoClaimsOf(player)[placement];
    require(lastClaim.isNull() || parseTime(lastClaim.text()) <= videoStarted, "That video has been rewarded");
    auto& nextTime = watchAndEarnOf(player).nextAvailableTimes()[placement];
    require(player.hasPassed(nextTime), "The placement is cooling down");

    require(placement == TRACK_PLACEMENT, "The placement pays nothing");
    const auto rewarded = payNextReward(player, videoStarted);
    lastClaim = formatTime(player.now);
    nextTime = formatTime(player.now + std::chrono::seconds(rules["cooldownTimeInSeconds"].integerOr(0)));
    return {{"response", {{"rewardedItem", rewarded}, {"placement", placement}}}};
}

const Command claim{"ClaimWatchAndEarnRewardCommand", claimWatchAndEarnReward};

} // namespace
} // namespace tidelark::server
