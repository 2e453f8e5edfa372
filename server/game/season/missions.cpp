/*
 * Runs the player's daily, weekly and season missions, from choosing the goals to paying for them.
 * The goals are not stored: periodOf and goalsOf work them out again from the rules and the clock,
 * while the player's record holds the progress in groups keyed by period id. The two are matched
 * by position, so the order of goals must hold for a whole period. runMissionUpkeep makes the
 * groups of the current periods and has to come before recordMissionDeeds, which skips a group
 * that is not there. The commands then claim, skip or upgrade within a running group.
 */
#include "server/game/season/missions.h"

#include "server/commands/command.h"
#include "server/game/records/grants.h"
#include "server/game/records/missions.h"
#include "server/game/records/wallet.h"
#include "server/game/season/season.h"
#include "server/game/upkeep.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark::server {
namespace {

/// The kinds in the order in which the client lists them.
constexpr std::string_view KINDS[] = {"daily", "weekly", "season"};

// The id joins the kind's locId and the period's number, and is the group's key in the player's
// record. A day or week ends at the moment the next one starts.
struct Period {
    std::string id;
    TimePoint start, end;
};

/// Days and weeks begin at midnight UTC, weeks on a Monday; the season's group lasts as long as the season.
Period periodOf(const Player& player, std::string_view kind) {
    const auto& rules = player.rules["missions"][kind];
    if (!rules.has("days")) {
        const auto season = currentSeason(player);
        return {fmt::format("{}_{}", rules["locId"].text(), season.index), season.start, season.end};
    }
    // Counting from a Monday is what makes seven-day periods start on one, as the epoch itself was
    // a Thursday. On Tuesday 20 January 1970 fifteen whole days have passed, so the week has index
    // 2 and began on the 19th.
    constexpr TimePoint MONDAY{std::chrono::sys_days(std::chrono::January / 5 / 1970)};
    const auto length = std::chrono::duration_cast<Ticks>(std::chrono::days(rules["days"].integer()));
    const auto index = (player.now - MONDAY) / length;
    const auto start = MONDAY + index * length;
    return {fmt::format("{}_{}", rules["locId"].text(), index), start, start + length};
}

// Reads after the last underscore, because a locId may contain others: a_b_12 gives 12.
std::int64_t periodNumber(const std::string& id) {
    return std::stoll(id.substr(id.rfind('_') + 1));
}

/// The period's goals, taken in turn from the kind's list so that consecutive periods differ.
std::vector<const Json*> goalsOf(const Player& player, std::string_view kind, const Period& period) {
    const auto& rules = player.rules["missions"][kind];
    const auto& goals = rules["goals"].items();
    // The cap keeps a goal from coming up twice in one period, and makes an empty list yield no
    // goals. With 5 goals taken 2 at a time, period 3 starts at 6 and gets goals 1 and 2, and
    // period 4 starts at 8 and gets 3 and 4. The pointers lead into the player's rules, not into a
    // copy.
    const auto count = std::min<std::size_t>(std::size_t(rules["count"].integer()), goals.size());
    const auto first = std::size_t(periodNumber(period.id)) * count;
    std::vector<const Json*> chosen;
    chosen.reserve(count);
    for (std::size_t n = 0; n < count; ++n) chosen.push_back(&goals[(first + n) % goals.size()]);
    return chosen;
}

// The factor is 1 for the plain reward and 2 for the upgraded one. configOf shows both and
// claimReward pays one of them, so what is shown and what is paid come from the same sum.
Json rewardOf(const Json& goal, std::int64_t factor) {
    Json reward{{"rewardSeasonPoints", goal["points"].integer() * factor}};
    for (const auto* currency : {"virtual", "premium"})
        if (goal.has(currency)) reward[currency] = goal[currency].integer() * factor;
    return reward;
}

Json configOf(const Player& player, std::string_view kind) {
    const auto& rules = player.rules["missions"][kind];
    const auto period = periodOf(player, kind);
    auto items = Json::array();
    for (const auto* goal : goalsOf(player, kind, period)) {
        Json params = Json::object();
        if ((*goal).has("rarity")) params["rarity"] = (*goal)["rarity"];
        if ((*goal).has("stars")) params["stars"] = (*goal)["stars"];
        Json item{{"gameActionConfigItem",
                   {{"action", (*goal)["action"]},
                    {"actionType", "Cumulative"},
                    {"amountRequired", (*goal)["amount"]},
                    {"actionParams", params}}},
                  {"unlocksNext", false},
                  {"rewards", Json::array({rewardOf(*goal, 1), rewardOf(*goal, 2)})}};
        if (rules.has("skipPrice")) item["skipPrice"] = rules["skipPrice"];
        items.append(item);
    }
    return {{"id", period.id},
            {"locId", rules["locId"]},
            {"startTime", formatTime(period.start)},
            {"duration", formatPeriod(std::chrono::duration_cast<std::chrono::minutes>(period.end - period.start))},
            {"upgradeRewardsPrice", rules["upgradePrice"].isNull() ? newPrice(0, "Premium") : rules["upgradePrice"]},
            {"rewards", Json::array()},
            {"items", items}};
}

// One progress item for each goal, in the same order, which is what lets an index serve for both.
Json newGroup(const Player& player, std::string_view kind) {
    auto items = Json::array();
    for (std::size_t n = 0; n < goalsOf(player, kind, periodOf(player, kind)).size(); ++n)
        items.append(newMissionProgress());
    return newMissionGroup(std::move(items));
}

Json& groups(Player& player) {
    return missionRecordOf(player).activeAchievements();
}

// A goal's stars are a minimum, so one that asks for 3 also takes a deed of 4. A goal without
// stars or rarity takes any.
bool counts(const Deed& deed, const Json& goal) {
    return goal["action"] == deed.action && deed.amount > 0 && deed.stars >= goal["stars"].integerOr(0) &&
           (!goal.has("rarity") || goal["rarity"] == deed.rarity);
}

// Only the ids of the current periods match. A group whose period has ended gives an empty kind,
// which the commands refuse even if the record still holds it.
std::string_view kindOf(const Player& player, std::string_view groupId) {
    for (const auto kind : KINDS)
        if (periodOf(player, kind).id == groupId) return kind;
    return {};
}

/// The goal's rule and the player's progress on it, of a running group.
struct Goal {
    const Json& rule;
    // These refer into the player's record, so a change made through them is kept, and they must
    // not be used after the groups are replaced.
    Json& progress;
    Json& group;
    std::string_view kind;
};

Goal findGoal(Call& call) {
    auto& player = call.player;
    const auto& groupId = call.params["achievementId"].text();
    const auto kind = kindOf(player, groupId);
    require(!kind.empty() && groups(player).has(groupId), "The missions are over");
    auto& group = groups(player)[groupId];
    // A missing index becomes -1 and is refused below.
    const auto index = call.params["itemIndex"].integerOr(-1);
    const auto goals = goalsOf(player, kind, periodOf(player, kind));
    require(index >= 0 && index < std::int64_t(goals.size()), "The group has no such goal");
    return {*goals[std::size_t(index)], MissionGroup(group).items().items()[std::size_t(index)], group, kind};
}

Json claimReward(Call& call) {
    auto& player = call.player;
    require(call.params.has("itemIndex"), "The groups have no rewards of their own");
    const auto goal = findGoal(call);
    const MissionProgress progress(goal.progress);
    require(progress.isAchieved(), "The goal is not reached yet");
    require(!progress.rewardClaimed().flag(), "The reward is already claimed");

    // The factor is settled here, at the claim: a goal claimed before the upgrade has paid the
    // plain reward, and this flag keeps it from paying again.
    progress.rewardClaimed() = true;
    const auto reward = rewardOf(goal.rule, MissionGroup(goal.group).usePremiumRewards().flag() ? 2 : 1);
    for (const auto* currency : {"virtual", "premium"})
        player.earn(currency == std::string_view("virtual") ? "Virtual" : "Premium", reward[currency].integerOr(0));
    addSeasonPoints(player, reward["rewardSeasonPoints"].integer());
    auto given = reward;
    // A goal's reward has no id of its own: the maker's is left null, which is not written.
    given.merge(newRewardedItem(Json()));
    return {{"achievementReward", {{"rewardedItem", given}}}};
}

Json skipItem(Call& call) {
    auto& player = call.player;
    const auto goal = findGoal(call);
    const auto& price = player.rules["missions"][goal.kind]["skipPrice"];
    require(!price.isNull(), "These goals cannot be skipped");
    const MissionProgress progress(goal.progress);
    // Any state at all means that the goal was already reached, so nobody pays to skip a finished
    // one.
    require(progress.state().isNull(), "The goal is not open");
    player.pay(price);
    // A skipped goal ends up as if reached by deeds; its reward still has to be claimed.
    progress.achieve(goal.rule["amount"]);
    return Json::object();
}

Json upgradeRewards(Call& call) {
    auto& player = call.player;
    const auto& groupId = call.params["achievementId"].text();
    const auto kind = kindOf(player, groupId);
    require(!kind.empty() && groups(player).has(groupId), "The missions are over");
    const auto& price = player.rules["missions"][kind]["upgradePrice"];
    require(!price.isNull(), "These rewards cannot be upgraded");
    const MissionGroup group(groups(player)[groupId]);
    require(!group.usePremiumRewards().flag(), "The rewards are already upgraded");
    player.pay(price);
    group.usePremiumRewards() = true;
    // The group's own flag is the one that claimReward reads; the items carry it as well.
    for (auto& item : group.items().items()) MissionProgress(item).usePremiumRewards() = true;
    return Json::object();
}

void upkeepMissions(Player& player) {
    runMissionUpkeep(player);
}

const Upkeep upkeep{"missions", upkeepMissions};

const Command commands[] = {
    {"ClaimAchievementRewardCommand", claimReward},
    {"SkipAchievementItemCommand", skipItem},
    {"UpgradeAchievementRewardsCommand", upgradeRewards},
};

} // namespace

void runMissionUpkeep(Player& player) {
    const auto record = missionRecordOf(player);
    if (record.completedAchievements().isNull()) record.completedAchievements() = Json::object();
    std::string ids[std::size(KINDS)];
    for (std::size_t n = 0; n < std::size(KINDS); ++n) ids[n] = periodOf(player, KINDS[n]).id;
    // Most days every group is running already and there is none other: nothing to copy, and nothing to compare.
    const auto& running = std::as_const(groups(player));
    // If two kinds shared an id, the count alone could mislead: ids A, A and B are all found among
    // groups A, B and C, though C is over. Such a case takes the full comparison below.
    const bool distinct = ids[0] != ids[1] && ids[0] != ids[2] && ids[1] != ids[2];
    if (distinct && running.size() == std::size(ids) &&
        std::ranges::all_of(ids, [&](const std::string& id) { return running.has(id); }))
        return;
    // Groups still running are carried over with their progress. Those of ended periods are left
    // out, and unclaimed rewards go with them.
    Json current = Json::object();
    for (std::size_t n = 0; n < std::size(KINDS); ++n)
        current[ids[n]] = running.has(ids[n]) ? running[ids[n]] : newGroup(player, KINDS[n]);
    if (running != current) groups(player) = current;
}

void recordMissionDeeds(Player& player, std::initializer_list<Deed> deeds) {
    for (const auto kind : KINDS) {
        const auto period = periodOf(player, kind);
        if (!groups(player).has(period.id)) continue;
        auto& items = MissionGroup(groups(player)[period.id]).items().items();
        const auto goals = goalsOf(player, kind, period);
        for (std::size_t n = 0; n < goals.size() && n < items.size(); ++n) {
            const MissionProgress progress(items[n]);
            // A goal that is reached gathers no more progress.
            if (!progress.state().isNull()) continue;
            for (const auto& deed : deeds)
                if (counts(deed, *goals[n])) progress.progressAmount().add(deed.amount);
            // Checked once all the deeds are added: at 3 of 5, deeds of 1 and 4 make 8, and the
            // goal is achieved with the required 5.
            const auto required = (*goals[n])["amount"].integer();
            if (progress.progressAmount().integer() >= required) progress.achieve(required);
        }
    }
}

Json achievementTopicMessage(const Player& player) {
    auto configs = Json::array();
    for (const auto kind : KINDS) configs.append(configOf(player, kind));
    return {{"topic", "achievement"},
            {"type", "AchievementDataUpdatedMessage"},
            {"updatedAchievementData", {{"configs", configs}, {"completedConfigs", Json::array()}}}};
}

// Changes as soon as one of the periods gives way to the next, and stays the same in between.
std::string missionKey(const Player& player) {
    std::string key;
    for (const auto kind : KINDS) key += periodOf(player, kind).id + ";";
    return key;
}

} // namespace tidelark::server
