// Starting adventures, counting the player's deeds towards their goals, and paying the goals and tiers reached.
#include "server/commands/command.h"
#include "server/game/adventures/adventures.h"
#include "server/game/adventures/running.h"
#include "server/game/records/adventures.h"
#include "server/game/rewards/rewards.h"
#include "server/game/upkeep.h"
#include "server/support/time.h"

namespace tidelark::server {
namespace adventures {

namespace {

// Makes one progress item for each goal, in the order of the rules, because goals and progress are
// matched by index later on. With "days" of 3 the entry ends 72 hours after the player's now. The
// last argument joins the id to the current tick count, so a later restart gets a different value.
Json newRecord(const Player& player, std::string_view id, const Json& rules) {
    auto items = Json::array();
    for (std::size_t n = 0; n < rules["goals"].items().size(); ++n) items.append(newAdventureGoal());
    const auto end = player.now + std::chrono::duration_cast<Ticks>(std::chrono::days(rules["days"].integer()));
    Json record = newAdventureEntry(std::move(items), formatTime(player.now), formatTime(end),
                                    std::string(id) + "_" + std::to_string(player.now.time_since_epoch().count()));
    // Whole: the entry is new, and so is its place in the group.
    if (rules.has("group")) AdventureEntry(record).groupEntry().json() = newAdventureGroupEntry(rules["group"]);
    return record;
}

} // namespace

/// Starts each adventure that the player has not had yet.
void startAdventures(Player& player) {
    // Both lists must be objects before the loop looks up ids in them. They are created even while
    // adventures are held, when the loop has nothing to start.
    const auto data = adventureDataOf(player);
    if (data.completedAdventures().isNull()) data.completedAdventures() = Json::object();
    if (data.activeAdventures().isNull()) data.activeAdventures() = Json::object();
    for (const auto& [id, rules] : definitions(player).members())
        if (!data.activeAdventures().has(id) && !data.completedAdventures().has(id))
            data.activeAdventures()[id] = newRecord(player, id, rules);
}

} // namespace adventures

using namespace adventures;

namespace {

// As "itemIndex", claims every open goal and tier at once.
constexpr std::int64_t ALL_REWARDS = -1;

// A goal without "stars" accepts any deed with zero stars or more, and one without "rarity"
// accepts every rarity. A goal asking for 2 stars ignores a deed with 1. Amounts of zero or less
// are left out, so progress never goes down here.
bool counts(const Deed& deed, const Json& goal) {
    return goal["action"] == deed.action && deed.amount > 0 && deed.stars >= goal["stars"].integerOr(0) &&
           (!goal.has("rarity") || goal["rarity"] == deed.rarity);
}

// Both are references, into the rules and into the player's records, so the entry must not be
// erased while this is in use.
struct Adventure {
    const Json& rules;
    Json& record;
};

// Needs the rules as well as the record, so nothing can be claimed while adventures are held.
Adventure runningAdventure(Call& call) {
    auto& player = call.player;
    const auto& id = call.params["adventureId"].text();
    require(records(player).has(id) && definitions(player).has(id), "There is no such adventure");
    return {definitions(player)[id], records(player)[id]};
}

bool goalOpen(const Json& progress) {
    const GoalProgress goal(progress);
    return goal.isAchieved() && !goal.rewardClaimed().flag();
}

// With tiers at 10, 30 and 60 points, an entry with 35 points has tiers 0 and 1 open, each until
// its index is among the claimed ones.
bool tierOpen(const Json& record, const Json& tiers, std::size_t index) {
    const AdventureEntry entry(record);
    return entry.points().integer() >= tiers.items()[index]["points"].integer() &&
           !entry.claimedRewardIndexes().contains(Json(std::int64_t(index)));
}

// An empty reward adds nothing to the list, though its goal or tier still counts as claimed.
void pay(Player& player, const Json& reward, Json& given) {
    if (!reward.isNull() && reward.size() > 0) given.append(giveReward(player, reward));
}

// An index of -1 claims everything open and ignores "isTierReward"; otherwise that flag decides
// whether the index means a tier or a goal, and a missing index means the first. A single claim is
// refused with a reason if it is not open, whereas claiming everything passes over what is not
// open and may return an empty list. Every requirement is checked before anything is marked or
// paid.
Json claimReward(Call& call) {
    auto& player = call.player;
    const auto adventure = runningAdventure(call);
    const auto index = call.params["itemIndex"].integerOr(0);
    const bool tier = call.params["isTierReward"].flagOr(false);
    const AdventureEntry entry(adventure.record);
    auto& goals = entry.items().items();
    const auto& tiers = adventure.rules["tiers"].items();
    Json given = Json::array();
    // What an ended adventure still holds is handed over all at once, with its results.
    require(index == ALL_REWARDS || !hasEnded(player, adventure.record), "The adventure has ended");

    if (index == ALL_REWARDS) {
        for (std::size_t n = 0; n < goals.size(); ++n)
            if (goalOpen(goals[n])) {
                GoalProgress(goals[n]).rewardClaimed() = true;
                pay(player, goalReward(adventure.rules["goals"].items()[n]), given);
            }
        for (std::size_t n = 0; n < tiers.size(); ++n)
            if (tierOpen(adventure.record, adventure.rules["tiers"], n)) {
                entry.claimedRewardIndexes().append(std::int64_t(n));
                pay(player, player.tables.reward(tiers[n]["reward"].text()), given);
            }
    } else if (tier) {
        // The range is checked while the index is still signed, since a negative one such as -2
        // would become a huge position once cast.
        require(index >= 0 && index < std::int64_t(tiers.size()), "The adventure has no such tier");
        const auto n = std::size_t(index);
        require(!entry.claimedRewardIndexes().contains(Json(index)), "The tier is already claimed");
        require(entry.points().integer() >= tiers[n]["points"].integer(), "The tier is not reached yet");
        entry.claimedRewardIndexes().append(index);
        pay(player, player.tables.reward(tiers[n]["reward"].text()), given);
    } else {
        require(index >= 0 && index < std::int64_t(goals.size()), "The adventure has no such goal");
        const GoalProgress progress(goals[std::size_t(index)]);
        require(progress.isAchieved(), "The goal is not reached yet");
        require(!progress.rewardClaimed().flag(), "The reward is already claimed");
        progress.rewardClaimed() = true;
        pay(player, goalReward(adventure.rules["goals"].items()[std::size_t(index)]), given);
    }
    return {{"adventureReward", {{"rewardedItems", given}}}};
}

const Upkeep upkeep{"adventures", startAdventures};

const Command commands[] = {
    {"ClaimAdventureRewardCommand", claimReward},
};

} // namespace

// Goes through the rules rather than the records, so an entry whose rules are gone, or held back,
// gains nothing. The list of active adventures is null until startAdventures() has run for the
// player.
void recordAdventureDeeds(Player& player, std::initializer_list<Deed> deeds) {
    if (adventureDataOf(player).activeAdventures().isNull()) return;
    for (const auto& [id, rules] : definitions(player).members()) {
        if (!records(player).has(id)) continue;
        auto& record = records(player)[id];
        if (hasEnded(player, record)) continue;
        const AdventureEntry entry(record);
        auto& items = entry.items().items();
        const auto& goals = rules["goals"].items();
        // Bounded by both lists, because the record keeps the number of goals it was created with
        // even if the rules have gained some since.
        for (std::size_t n = 0; n < goals.size() && n < items.size(); ++n) {
            const GoalProgress progress(items[n]);
            if (!progress.state().isNull()) continue;
            // All the deeds are added before the goal is compared. With 3 of 5 done, deeds of 1
            // and 4 bring the amount to 8, and achieve() is then given the required 5.
            for (const auto& deed : deeds)
                if (counts(deed, goals[n])) progress.progressAmount().add(deed.amount);
            const auto required = goals[n]["amount"].integer();
            // A required amount of zero would otherwise be reached without any deed.
            if (required > 0 && progress.progressAmount().integer() >= required) {
                progress.achieve(required);
                // Points come with reaching the goal, not with claiming it, so a tier can open
                // while the goal's own reward is still unclaimed.
                entry.points().add(goals[n]["points"].integer());
            }
        }
    }
}

} // namespace tidelark::server
