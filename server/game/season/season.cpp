/*
 * Places a player in a season by counting fixed lengths from an epoch, keeps the progress through
 * its stages, and tells the client about both. Upkeep swaps the active entry when the calendar
 * moves on; points, pass and unlocks act on that entry, while claims may also reach the one just
 * before. Progress lives in the player's season record, but costs and rewards are looked up in the
 * rules by stage number, so the two must keep the same order. A note of what the client was last
 * told decides, on a request or at midnight, whether the definitions are pushed again.
 */
#include "server/game/season/season.h"

#include "server/commands/command.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/season.h"
#include "server/game/records/wallet.h"
#include "server/game/rewards/rewards.h"
#include "server/game/season/missions.h"
#include "server/game/upkeep.h"
#include "server/session/sessions.h"
#include "server/world.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace tidelark::server {
namespace {

/// A finished season stays on record for as long as its rewards can still be claimed, and a little longer.
constexpr std::size_t KEPT_SEASONS = 3;

const Json& seasonRules(const Player& player) {
    return player.rules["season"];
}

std::chrono::days seasonLength(const Player& player) {
    return std::chrono::days(seasonRules(player)["days"].integer());
}

// Themes repeat in list order: with 4 themes, season 5 uses theme 1. The list must not be empty,
// since its size is the divisor.
const Json& themeOf(const Player& player, std::int64_t index) {
    const auto& themes = seasonRules(player)["themes"].items();
    return themes[std::size_t(index) % themes.size()];
}

/// The theme names the texts; the number tells reruns of a theme apart.
std::string seasonIdOf(const Player& player, std::int64_t index) {
    return fmt::format("{}_***_{}", themeOf(player, index)["id"].text(), index);
}

const Json& stageRules(const Player& player) {
    return seasonRules(player)["stages"];
}

// Stages are numbered from 0 by their place in the rules, as in newEntry, so a number the client
// sends back fits both lists. A stage without a standard or premium reward goes out without that
// member.
Json configOf(const Player& player, std::int64_t index, std::string_view origin) {
    const auto& rules = seasonRules(player);
    const auto span = seasonAt(player, index);
    const auto& theme = themeOf(player, index);
    auto stages = Json::array();
    for (std::int64_t number = 0; const auto& stage : stageRules(player).items()) {
        Json entry{{"stage", number++}, {"pointsRequired", stage["points"]}};
        if (stage.has("standard")) entry["standardRewardId"] = stage["standard"];
        if (stage.has("premium")) entry["premiumRewardId"] = stage["premium"];
        stages.append(entry);
    }
    Json metadata = Json::object();
    for (const auto* picture : {"headerImageUrl", "headerLogoImageUrl", "logoImageUrl"})
        metadata[picture] = fmt::format("{}/content/{}", origin, theme[picture].text());
    return {{"id", seasonIdOf(player, index)},
            {"startTime", formatTime(span.start)},
            {"duration", formatPeriod(std::chrono::duration_cast<std::chrono::minutes>(span.end - span.start))},
            {"passPriceStoreItemId", rules["passItem"]},
            {"passPriceBonusStoreItemId", rules["bundleItem"]},
            {"stages", stages},
            {"vaultIndex", rules["vaultIndex"]},
            {"pcPerPointRate", rules["pcPerPointRate"]},
            {"metadata", metadata}};
}

Json newEntry(const Player& player, std::int64_t index) {
    auto stages = Json::array();
    for (std::int64_t number = 0; number < std::int64_t(stageRules(player).size()); ++number)
        stages.append(newSeasonStage(number));
    return newSeasonEntry(seasonIdOf(player, index), std::move(stages));
}

bool hasActiveEntry(const Player& player) {
    return seasonRecordOf(player).activeEntry().isObject();
}

Json& activeEntry(Player& player) {
    return seasonRecordOf(player).activeEntry();
}

/// The first stage that is still locked, or null.
Json* currentStage(Json& entry) {
    // Stages are unlocked in list order, so the first locked one marks how far the player has
    // climbed.
    for (auto& stage : SeasonEntry(entry).stages().items())
        if (!SeasonStage(stage).unlocked().flag()) return &stage;
    return nullptr;
}

std::int64_t pointsRequired(const Player& player, const Json& stage) {
    return stageRules(player).items().at(std::size_t(SeasonStage(stage).stage().integer()))["points"].integer();
}

/// Unlocks what the points now reach. Points that no stage is left to take are dropped.
void settlePoints(Player& player) {
    // Each requirement is the cost of that one stage, not a running total. With 250 points and
    // stages of 100, 100 and 100, two unlock and 50 stay towards the third.
    auto& points = seasonRecordOf(player).points();
    auto& entry = activeEntry(player);
    for (auto* stage = currentStage(entry); stage; stage = currentStage(entry)) {
        const auto required = pointsRequired(player, *stage);
        if (points.integerOr(0) < required) return;
        points.add(-required);
        SeasonStage(*stage).unlocked() = true;
    }
    points = 0;
}

/// The active entry, or the finished one that the client is still shown; null for any other.
Json* claimableEntry(Player& player, std::string_view seasonId) {
    // The active entry is matched by its own id, not by the calendar. Of the finished ones, only
    // the season right before the running one qualifies, although more are kept; a player who was
    // away for all of it has no entry for it and gets null.
    const auto record = seasonRecordOf(player);
    if (SeasonRecord(std::as_const(record.json())).active().seasonId() == seasonId) return &record.activeEntry();
    const auto previous = seasonIdOf(player, currentSeason(player).index - 1);
    if (seasonId != previous) return nullptr;
    for (auto& entry : record.completedEntries().items())
        if (SeasonEntry(entry).seasonId() == seasonId) return &entry;
    return nullptr;
}

// All checks come before the mark is set and the reward given, so a refused claim pays nothing.
// The client names season, stage and kind; the reward itself comes from the rules.
Json claimReward(Call& call) {
    auto& player = call.player;
    auto* found = claimableEntry(player, call.params["seasonId"].text());
    require(found, "The season is over");
    const SeasonEntry entry(*found);
    const auto number = call.params["stage"].integer();
    // The number comes from the client, so both ends of the range are tested before it serves as
    // an index.
    require(number >= 0 && number < std::int64_t(entry.stages().size()), "The season has no such stage");
    const SeasonStage stage(entry.stages().items()[std::size_t(number)]);
    require(stage.unlocked().flag(), "The stage is not reached yet");

    const bool standard = call.params["standard"].flag();
    const auto& rule = stageRules(player).items()[std::size_t(number)];
    const auto& rewardId = rule[standard ? "standard" : "premium"];
    require(!rewardId.isNull(), "The stage has no such reward");
    // The pass is read from the entry being claimed from, so a pass bought in one season opens no
    // premium reward of another.
    require(standard || entry.boughtSeasonPass().flag(), "The premium rewards need the season pass");
    auto& collected = stage.collected(standard);
    require(!collected.flag(), "The reward is already claimed");

    collected = true;
    return {{"rewardedItem", giveReward(player, player.tables.reward(rewardId.text()))}};
}

/// The price is the one the client showed, so that a change of points meanwhile cannot charge more than it said.
Json purchaseStageUnlock(Call& call) {
    auto& player = call.player;
    require(seasonRecordOf(std::as_const(player)).active().seasonId() == call.params["seasonId"], "The season is over");
    auto& entry = activeEntry(player);
    auto* stage = currentStage(entry);
    // Stages are sold in order: only the first locked one can be bought, and nothing once all are
    // unlocked.
    require(stage && SeasonStage(*stage).stage() == call.params["stage"], "That is not the stage to buy");

    // Points already held lower the price: a stage of 100 with 40 held, at a rate of 2, costs 120.
    const auto missing = pointsRequired(player, *stage) - seasonRecordOf(player).points().integerOr(0);
    const auto price =
        newPrice(std::max<std::int64_t>(0, missing * seasonRules(player)["pcPerPointRate"].integer()), "Premium");
    const Price<const Json> expected(call.params["expectedPrice"]);
    // A missing amount reads as -1, which matches no price, since prices start at 0.
    require(expected.currency() == "Premium" &&
                std::llround(expected.amount().numberOr(-1)) == Price(price).amount().integer(),
            "The price has changed");
    player.pay(price);
    SeasonStage(*stage).unlocked() = true;
    // The held points were already taken off the price; keeping them would count them twice.
    seasonRecordOf(player).points() = 0;
    return Json::object();
}

const Command commands[] = {
    {"ClaimRewardSeasonRewardCommand", claimReward},
    {"PurchaseRewardSeasonStageUnlockCommand", purchaseStageUnlock},
};

constexpr std::string_view TELL = "season.tell";

/// What the player's client was last told, in which session and by which address.
Json toldKey(const Player& player, const Json& session, std::string_view origin) {
    // The key is compared as a whole in tellSeasonChanges, so a new session, season, set of
    // missions or address is enough to send the definitions again.
    return newSeasonTold(session, seasonKey(player), missionKey(player), origin);
}

void tell(Player& player, Effects& effects, std::string_view origin) {
    seasonToldOf(player) = toldKey(player, activeSessionIdOf(player), origin);
    effects.push(player.id, seasonTopicMessage(player, origin));
    effects.push(player.id, achievementTopicMessage(player));
}

/// Days, weeks and seasons all turn at midnight: a client that is still there hears of the new ones at once.
void tellAtMidnight(TaskCall& task) {
    const auto loggedIn = task.world.sessions ? task.world.sessions->loggedInUserIds() : std::vector<std::string>();
    // The nightly chain ends here for a player who has left. The next login brings another session
    // id, which makes tellSeasonChanges start it anew.
    if (std::ranges::find(loggedIn, task.subject) == loggedIn.end()) return;
    // Scheduled ahead of the checks below, so that a held upkeep or a player not found does not
    // break the chain.
    task.world.scheduler.schedule(nextMidnight(task.world.now()), TELL, task.subject);
    // The definitions go with the records, which a held upkeep leaves as they are.
    if (task.world.faults.holdUpkeep) return;
    auto* player = task.effects.findPlayer(task.subject);
    if (!player) return;
    // A task has no caller to take the address from, so the one noted last time is used again.
    const SeasonTold told(std::as_const(seasonToldOf(*player)));
    if (told.season() != seasonKey(*player) || told.missions() != missionKey(*player))
        tell(*player, task.effects, told.origin().textOr());
}

const Task tellTask{TELL, tellAtMidnight};
const Upkeep upkeep{"rewardSeason", runSeasonUpkeep};

} // namespace

SeasonSpan seasonAt(const Player& player, std::int64_t index) {
    const auto epoch = parseTime(seasonRules(player)["epoch"].text());
    // A season ends at the instant the next one starts. With a length of 28 days, season 2 runs
    // from day 56 after the epoch to day 84.
    const auto start = epoch + index * seasonLength(player);
    return {index, start, start + seasonLength(player)};
}

SeasonSpan currentSeason(const Player& player) {
    const auto epoch = parseTime(seasonRules(player)["epoch"].text());
    const auto length = std::chrono::duration_cast<Ticks>(seasonLength(player));
    const auto passed = player.now - epoch;
    auto index = passed / length;
    // Integer division rounds towards zero, so times before the epoch need a step down. With 28
    // days, one day before the epoch gives 0 and becomes -1; exactly 28 days before gives -1 with
    // no remainder and stays.
    if (passed < Ticks::zero() && passed % length != Ticks::zero()) --index;
    return seasonAt(player, index);
}

void runSeasonUpkeep(Player& player) {
    const auto index = currentSeason(player).index;
    const auto record = seasonRecordOf(player);
    const auto& active = SeasonRecord(std::as_const(record.json())).activeEntry();
    // The usual case: the entry already belongs to the running season, and nothing is touched.
    if (SeasonEntry(active).seasonId() == seasonIdOf(player, index)) return;

    auto& completed = record.completedEntries();
    if (completed.isNull()) completed = Json::array();
    // The old entry must be copied before the active one is overwritten below. Seasons the player
    // missed entirely leave no entry: from season 4 straight to 7, only 4 is added.
    if (active.isObject()) completed.append(active);
    auto& entries = completed.items();
    // The oldest entries stand at the front, so a fourth finished season pushes out the first.
    if (entries.size() > KEPT_SEASONS) entries.erase(entries.begin(), entries.end() - KEPT_SEASONS);
    // A new season's entry keeps nothing of the last one's stages or pass.
    record.activeEntry() = newEntry(player, index);
    record.points() = 0;
}

void addSeasonPoints(Player& player, std::int64_t points) {
    // Zero or negative amounts are ignored, so this cannot take progress away.
    if (points <= 0 || !hasActiveEntry(player)) return;
    seasonRecordOf(player).points().add(points);
    settlePoints(player);
}

void unlockSeasonStages(Player& player, std::int64_t count) {
    if (!hasActiveEntry(player)) return;
    auto& entry = activeEntry(player);
    for (; count > 0; --count)
        if (auto* stage = currentStage(entry)) SeasonStage(*stage).unlocked() = true;
    // Held points now face another stage. With 80 held and a next stage of 50, that one unlocks
    // too and 30 remain; with no stage left, they are dropped.
    settlePoints(player);
}

std::string seasonPassRefusal(const Player& player, std::string_view itemId) {
    const auto& rules = seasonRules(player);
    const bool bundle = rules["bundleItem"] == itemId;
    if (!bundle && rules["passItem"] != itemId) return "INVALID_ITEM";
    const auto entry = seasonRecordOf(player).active();
    // A pass can be bought once per season, and not before upkeep has made an entry.
    if (entry.json().isNull() || entry.boughtSeasonPass().flag()) return "UNABLE_TO_FULFILL";
    if (!bundle) return {};

    // The bundle is offered only while its unlocks all fall within the season.
    std::int64_t locked = 0;
    std::int64_t lockedUpToVault = 0;
    for (const auto& item : entry.stages().items()) {
        const SeasonStage stage(item);
        if (stage.unlocked().flag()) continue;
        ++locked;
        if (stage.stage().integer() <= rules["vaultIndex"].integer()) ++lockedUpToVault;
    }
    std::int64_t unlocks = 0;
    for (const auto& rewardId : player.rules["store"][itemId]["rewardIds"].items())
        unlocks += player.tables.reward(rewardId.text())["rewardSeasonStageUnlocks"].integerOr(0);
    // The bundle needs a locked stage at or below the vault index, and strictly fewer unlocks than
    // locked stages: with 10 locked, 9 unlocks pass and 10 are refused.
    return lockedUpToVault > 0 && unlocks < locked ? std::string() : "UNABLE_TO_FULFILL";
}

void grantSeasonPass(Player& player) {
    // Setting the flag is enough to open the premium rewards of stages unlocked earlier, since
    // claimReward looks at it at the time of the claim.
    seasonRecordOf(player).active().boughtSeasonPass() = true;
}

Json seasonTopicMessage(const Player& player, std::string_view origin) {
    const auto index = currentSeason(player).index;
    const auto& rules = seasonRules(player);
    return {{"topic", "rewardseason"},
            {"type", "RewardSeasonDataUpdatedMessage"},
            {"updatedRewardSeasonData",
             {{"currentConfig", configOf(player, index, origin)},
              {"prevConfig", configOf(player, index - 1, origin)},
              {"nextSeasonStartTime", formatTime(seasonAt(player, index + 1).start)},
              {"medalPerkMult", rules["medalPerkMult"]},
              {"openBagPerkMult", rules["openBagPerkMult"]}}}};
}

std::string seasonKey(const Player& player) {
    // Follows the calendar rather than the stored entry, so it changes at the turn even if upkeep
    // has not yet replaced that entry.
    return seasonIdOf(player, currentSeason(player).index);
}

void tellSeasonChanges(Call& call) {
    auto& player = call.player;
    const auto& session = activeSessionIdOf(player);
    // Only a request from the player's active session may update the note; one from another
    // session would mark the definitions as told to the wrong client.
    if (session.isNull() || session != call.caller.sessionId) return;
    auto& told = seasonToldOf(player);
    if (told == toldKey(player, session, call.caller.origin)) return;
    told = toldKey(player, session, call.caller.origin);
    call.pushes.push_back(seasonTopicMessage(player, call.caller.origin));
    call.pushes.push_back(achievementTopicMessage(player));
    // Cancelling first leaves one midnight task per player, however often the definitions are
    // sent.
    call.world.scheduler.cancel(TELL, player.id);
    call.world.scheduler.schedule(nextMidnight(player.now), TELL, player.id);
}

} // namespace tidelark::server
