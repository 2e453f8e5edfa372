/*
 * Serves the tournament schedule, the player's entries and pending rewards, and the leaderboards.
 * A schedule from the topic replaces _schedule, trims the player's hidden ids and is then
 * published; player data arrives as sideband data, is stored on the user and announced. Standings
 * and latest entries are read through caches whose loaders query the server, and reward tables are
 * kept in a short list. userData and pendingGrants give empty data while there is none, so the
 * lookups built on them need no check for a missing player.
 */
#include "services/progression/tournaments/tournament_service.h"

#include "connection/connection_service_api.h"
#include "core/cache/cache_builder.h"
#include "services/player/client_settings.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/sideband_data.h"
#include "services/player/user_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "services/progression/tournaments/tournament_commands.h"
#include "services/progression/tournaments/tournament_reward_defn.h"
#include "services/progression/tournaments/tournament_topic.h"

namespace tidelark {

namespace {

constexpr size_t cachedRewardTables = 2;
constexpr int cachedLatestEntries = 64;
constexpr float entryBatchSeconds = 0.2f;
constexpr int entryBatchSize = 8;
/// Only tournament entries are ever priced in it.
constexpr CurrencyType RealMoney{0};

template <class Predicate>
TournamentInfos select(TournamentInfos tournaments, Predicate predicate) {
    // Filters its own copy, so the schedule is untouched. Tournaments without a config go first,
    // which lets every predicate dereference it.
    std::erase_if(tournaments, [&](const auto& tournament) { return !tournament->config || !predicate(*tournament); });
    return tournaments;
}

} // namespace

TournamentService::TournamentService() : storeService(getService<StoreServiceApi>()) {
    // Keyed by instance and stage, so the standings of each stage are loaded and expire
    // separately.
    tournamentLeaderboardCache = CacheBuilder<StageKey, Ref<TournamentLeaderboard>>()
                                     .setValueLoader({this, &TournamentService::loadLeaderboard})
                                     .setMaxTimeToLive(Duration::fromMinutes(1))
                                     .build();
    tournamentEntryCache =
        CacheBuilder<std::string, LatestEntry>()
            .setBatchLoader({this, &TournamentService::loadLatestEntries}, entryBatchSeconds, entryBatchSize)
            .setMaxTimeToLive(Duration::fromMinutes(6))
            .setEvictionPolicy(LRU_POLICY(cachedLatestEntries))
            .build();
    _scheduleChannel = eventHub().registerPublisher<TournamentScheduleUpdatedEvent>(this, [this] {
        return std::vector{TournamentScheduleUpdatedEvent{.scheduledTournaments = _schedule.filtered()}};
    });
    _userDataChannel = eventHub().registerPublisher<TournamentUserDataUpdatedEvent>(
        this, [] { return std::vector{TournamentUserDataUpdatedEvent()}; });
    // Connected last, because the handler publishes through _scheduleChannel.
    _topicConnection = getTopic<TournamentTopic>()->onScheduledTournamentsUpdated.connect(
        this, &TournamentService::handleTournamentScheduleUpdated);
}

void TournamentService::destroy() {
    ProgressionService::destroy();
    _topicConnection = {};
}

Task<Ref<TournamentConfig>> TournamentService::getTournamentConfig(std::string tournamentId) {
    auto tournament = _schedule.findFiltered(tournamentId);
    // A scheduled tournament without a config counts as missing and is fetched. getTournamentInfo
    // throws for an unknown id, so the result can be dereferenced below.
    if (!tournament || !tournament->config) tournament = co_await getTournamentInfo(tournamentId);
    co_return tournament->config;
}

bool TournamentService::doesTournamentExist(const std::string& tournamentId) const {
    // Asks the filtered schedule: a tournament that is kept from this player does not exist here.
    return bool(_schedule.findFiltered(tournamentId));
}

std::optional<bool> TournamentService::isQualifiedForTournament(const std::string& tournamentId) const {
    const auto tournament = _schedule.findUnfiltered(tournamentId);
    // No value means that there is nothing to qualify for or nothing known: the tournament is not
    // scheduled, has no config or has no entry requirements.
    if (!tournament || !tournament->config || tournament->config->entryRequirements.empty()) return std::nullopt;
    return tournament->userEligible;
}

std::optional<TournamentInfos> TournamentService::getTournamentsUnlockedBy(const std::string& tournamentId) const {
    return _schedule.unlockedBy(tournamentId);
}

Ref<TournamentInfo> TournamentService::getTournamentFromUnfilteredSchedule(const std::string& tournamentId) const {
    return _schedule.findUnfiltered(tournamentId);
}

Ref<StoreItemDefn> TournamentService::getStoreItem(float price) const {
    // The price is part of the item's id: 2.5 looks up "store.tournamentToken.cost_2.5".
    return storeService->getItemDefn(fmt::format("store.tournamentToken.cost_{}", price));
}

bool TournamentService::isRoundFreeForUser(const CurrencyPrice& currencyPrice) const {
    // A price of 0 is free in any currency. Another price is free only in real money, and only if
    // the player holds a token for it.
    return currencyPrice.price == 0 ||
           (currencyPrice.currency == RealMoney && userData()->hasRealMoneyToken(currencyPrice.price));
}

Task<Ref<TournamentConfig>> TournamentService::getTournamentRewardsAndUpdateConfigIfNeeded(std::string tournamentId) {
    // Uses the full schedule, so a tournament that is hidden from the player needs no fetch.
    auto tournament = _schedule.findUnfiltered(tournamentId);
    if (!tournament) tournament = co_await getTournamentInfo(tournamentId);
    // This reference keeps the config alive across the await, even if a new schedule drops the
    // tournament meanwhile.
    const auto config = tournament->config;
    if (!config->hasRewardsDefined()) {
        const auto table = co_await getRewardTable(tournamentId, config->rewardTableHash);
        // Written into the shared config, so that other holders of it see the rewards too. Only
        // the preview is taken from the table.
        config->categoryConfig->rewardPreview = table->categoryConfig->rewardPreview;
    }
    co_return config;
}

TournamentInfos TournamentService::getActivePlayableTournaments() const {
    return select(getActiveTournaments(),
                  [](const TournamentInfo& tournament) { return tournament.config->isPlayable(-1); });
}

TournamentInfos TournamentService::getActiveTournaments() const {
    return select(_schedule.filtered(), [](const TournamentInfo& tournament) { return tournament.isActive(); });
}

TournamentInfos TournamentService::getPlayableUserTournaments(const Ref<User>& user) const {
    const auto data = user->tournamentUserData;
    if (!data) return {};
    return select(_schedule.filtered(), [&](const TournamentInfo& tournament) {
        if (!tournament.config->isPlayable(-1)) return false;
        const auto& category = tournament.config->categoryConfig;
        // Counts tournaments the player has entered and those listed under their category in
        // preAutoJoined. The latter need a category to be found.
        return data->activeEntries.contains(tournament.id) ||
               (category && contains(valueOr(data->preAutoJoined, category->category), tournament.id));
    });
}

Ref<TournamentService::TournamentEntry>
TournamentService::getActiveUserTournamentEntry(const std::string& tournamentId) const {
    return valueOr(userData()->activeEntries, tournamentId);
}

Ref<TournamentService::TournamentEntry>
TournamentService::getCompletedUserTournamentEntry(const std::string& tournamentId) const {
    return firstOrDefault(userData()->completedEntries,
                          [&](const auto& entry) { return entry->tournamentId == tournamentId; });
}

Ref<TournamentService::TournamentEntry>
TournamentService::getUserTournamentEntry(const std::string& tournamentId) const {
    // An active entry wins over a completed one. Null means that the player has neither.
    const auto active = getActiveUserTournamentEntry(tournamentId);
    return active ? active : getCompletedUserTournamentEntry(tournamentId);
}

Ref<TournamentService::TournamentEntry> TournamentService::getNextTournamentStandingsToDisplay() const {
    return firstOrDefault(userData()->completedEntries, [this](const auto& entry) {
        // Takes the first completed entry whose grant is still pending, even if that grant has
        // nothing to claim. Entries with a reward id of 0 are passed over.
        return entry->rewardDefnId != 0 && getPendingRewardGrant(entry->rewardDefnId, false);
    });
}

Ref<TournamentRewardGrant> TournamentService::getPendingRewardGrant(std::int64_t rewardDefnId,
                                                                    bool checkForBagType) const {
    for (const auto& pending : pendingGrants()) {
        const auto grant = as<TournamentRewardGrant>(pending);
        if (!grant || grant->reason != GrantReason::tournamentComplete) continue;
        // The first grant with this reward id decides. With checkForBagType set, one without
        // rewards to claim gives null, and later grants are not examined.
        if (const auto& reward = grant->tournamentRewardDefn; reward && reward->id == rewardDefnId)
            return !checkForBagType || reward->hasRewardsToClaim ? grant : nullptr;
    }
    return {};
}

Ref<TournamentStageRewardGrant> TournamentService::getPendingStageRewardGrant() const {
    Ref<RewardGrant> latest;
    for (const auto& grant : pendingGrants())
        if (grant->reason == GrantReason::tournamentStageComplete) latest = grant;
    return as<TournamentStageRewardGrant>(latest);
}

std::optional<std::vector<std::int64_t>>
TournamentService::getPendingStageRewardGrantIds(const std::string& tournamentId) const {
    std::vector<std::int64_t> ids;
    for (const auto& grant : pendingGrants()) {
        if (grant->reason != GrantReason::tournamentStageComplete) continue;
        const auto stage = as<TournamentStageRewardGrant>(grant);
        // An empty tournamentId collects the stage grants of all tournaments; otherwise the grant
        // must name the same one.
        if (tournamentId.empty() || (stage && stage->tournamentId == tournamentId)) ids.push_back(grant->grantId);
    }
    return ids.empty() ? std::nullopt : std::optional(ids);
}

Task<Ref<TournamentLeaderboard>> TournamentService::getTournamentLeaderboard(const std::string& tournamentId,
                                                                             std::optional<int> stageIndex) {
    const auto entry = getUserTournamentEntry(tournamentId);
    // Returned as a rejected task instead of thrown, so the caller meets it in the same place as a
    // failed load.
    if (!entry) return Promise<Ref<TournamentLeaderboard>>::rejected(Exception("User not entered in tournament"));
    return tournamentLeaderboardCache->get({entry->tournamentInstanceId, stageIndex});
}

Task<Ref<TournamentLeaderboard::Entry>> TournamentService::getTournamentEntry(std::string tournamentInstanceId) {
    const auto latest = co_await tournamentEntryCache->get(tournamentInstanceId);
    co_return latest.value;
}

Task<TournamentLeaderboardResult> TournamentService::getLeaderboard(LeaderboardSpan leaderboardSpan) {
    const auto result =
        co_await connectionService->runCommand<GetGlobalTournamentLeaderboardCommand>({leaderboardSpan});
    co_return {.topEntries = result->topPlayers, .userLocalEntries = result->userLocalPlayers};
}

void TournamentService::invalidateLeaderboardCaches(const std::string& tournamentInstanceId,
                                                    std::optional<int> stageIndex) {
    // Standings are dropped for the given stage only, while the latest entry is cached per
    // instance and goes whichever stage is named.
    tournamentLeaderboardCache->invalidate({tournamentInstanceId, stageIndex});
    tournamentEntryCache->invalidate(tournamentInstanceId);
}

void TournamentService::invalidateAllActiveUserTournamentLeaderboardCaches() {
    // The local reference keeps the data alive during the loop; userData may have made an object
    // that nothing else holds.
    const auto data = userData();
    for (const auto& [id, entry] : data->activeEntries) invalidateLeaderboardCaches(entry->tournamentInstanceId, 0);
}

void TournamentService::handleTournamentScheduleUpdated(const TournamentInfos& tournaments) {
    // The order matters: hidden ids are checked against the new schedule, and subscribers hear of
    // it after they are trimmed.
    _schedule.replace(tournaments);
    updateUserHiddenTournamentIds();
    _scheduleChannel.publishEvent({.scheduledTournaments = _schedule.filtered()}).done();
}

void TournamentService::updateUserHiddenTournamentIds() {
    // With an empty schedule every hidden id would look outdated and be erased, so the ids are
    // left alone.
    if (_schedule.filtered().empty() || !user() || !user()->clientSettings) return;
    const auto settings = user()->clientSettings;
    OrderedSet<std::string> stillScheduled;
    for (const auto& id : settings->hiddenTournamentIds)
        if (doesTournamentExist(id)) stillScheduled.insert(id);
    // stillScheduled holds only ids from the settings, so equal sizes mean that none was dropped.
    // With 3 hidden ids of which 2 are still scheduled, the sizes differ and the settings are
    // saved.
    if (stillScheduled.size() == settings->hiddenTournamentIds.size()) return;
    settings->hiddenTournamentIds = stillScheduled;
    // The next save carries the change if this one fails.
    userService->updateClientSettings(settings).catch_(noOwner, [] {}).done();
}

void TournamentService::handleSidebandData(const SidebandData& sideband) {
    if (!sideband.tournamentUserData) return;
    // Replaces the player's data as a whole, before the event, so that a subscriber who reads
    // entries gets the new ones.
    user()->tournamentUserData = sideband.tournamentUserData;
    _userDataChannel.publishEvent().done();
}

Task<Ref<TournamentInfo>> TournamentService::getTournamentInfo(std::string tournamentId) {
    const auto result = co_await connectionService->runCommand<GetTournamentInfoCommand>({tournamentId});
    // Thrown before the merge, which dereferences the tournament. Callers can therefore rely on a
    // result that is not null.
    if (!result->tournamentInfo) throw KeyNotFound("The server knows no tournament " + tournamentId);
    // Later lookups find the tournament without another query, provided that a schedule has
    // already arrived.
    _schedule.merge(tournamentId, result->tournamentInfo);
    co_return result->tournamentInfo;
}

Task<Ref<TournamentConfig>> TournamentService::getRewardTable(std::string tournamentId, std::string rewardTableHash) {
    // An empty hash matches nothing, so such a table is requested on every call.
    for (const auto& cached : rewardTableHashCache)
        if (!rewardTableHash.empty() && cached.rewardTableHash == rewardTableHash) co_return cached.config;

    const auto result = co_await connectionService->runCommand<GetTournamentRewardsCommand>({tournamentId});
    // Filed under the hash that came with the table, not the one asked for. The oldest goes first:
    // after tables A, B and C, only B and C remain.
    rewardTableHashCache.push_back({result->tournamentConfig->rewardTableHash, result->tournamentConfig});
    if (rewardTableHashCache.size() > cachedRewardTables) rewardTableHashCache.pop_front();
    co_return result->tournamentConfig;
}

Task<Ref<TournamentLeaderboard>> TournamentService::loadLeaderboard(StageKey stage) {
    const auto result =
        co_await connectionService->runCommand<GetTournamentLeaderboardCommand>({stage.first, stage.second});
    co_return result->leaderboard;
}

Task<std::map<std::string, TournamentService::LatestEntry>>
TournamentService::loadLatestEntries(std::vector<std::string> instanceIds) {
    const auto result = co_await connectionService->runCommand<GetLatestTournamentEntriesCommand>({instanceIds});
    // Thrown before any entry is built, so a failed query is not mistaken for a player without
    // entries.
    if (result->exception) throw ServiceApiException(*result->exception);
    std::map<std::string, LatestEntry> entries;
    // Every requested id gets an element, also one that the server left out, whose value is then
    // the default from valueOr.
    for (const auto& id : instanceIds) entries[id] = {valueOr(result->tournamentEntries, id)};
    co_return entries;
}

Ref<TournamentUserData> TournamentService::userData() const {
    return user() && user()->tournamentUserData ? user()->tournamentUserData : makeRef<TournamentUserData>();
}

// Returns a copy of the list, which stays valid in a caller's loop even if the player's rewards
// are replaced.
std::vector<Ref<RewardGrant>> TournamentService::pendingGrants() const {
    if (!user() || !user()->rewards) return {};
    return user()->rewards->rewardsToClaim;
}

} // namespace tidelark
