/*
 * Sends the adventure commands and joins the player's record to the adventure definitions.
 * Definitions arrive through the topic and records through sideband data, in either order, so
 * lastAdventureData is kept and applyReferences refuses to link until it is there. The base class
 * is told which member of User holds the record.
 */
#include "services/progression/adventures/adventure_service.h"

#include "connection/connection_service_api.h"
#include "services/player/sideband_data.h"
#include "services/player/user.h"
#include "services/progression/adventures/adventure_commands.h"
#include "services/progression/adventures/adventure_topic.h"

namespace tidelark {

namespace {

// Takes its parameters by value, so the coroutine keeps its own copy while it waits for the
// server.
Task<Ref<AdventureReward>> claim(ClaimAdventureRewardCommand::Params params) {
    const auto result = co_await runCommand<ClaimAdventureRewardCommand>(params);
    co_return result->adventureReward;
}

} // namespace

AdventureService::AdventureService() : LinkedRecordService(&User::adventures) {
    getTopic<AdventureTopic>()->initSubscription({this, &AdventureService::handleAdventureTopicUpdates});
}

// Tiers and goals share one command and one index field; isTierReward alone tells the server which
// list the index counts in.
Task<Ref<AdventureReward>> AdventureService::claimAdventureTierReward(std::string adventureId, int tierIndex) {
    return claim({.adventureId = adventureId, .itemIndex = tierIndex, .isTierReward = true});
}

Task<Ref<AdventureReward>> AdventureService::claimAdventureReward(std::string adventureId, int itemIndex) {
    return claim({.adventureId = adventureId, .itemIndex = itemIndex, .isTierReward = false});
}

Task<Ref<AdventureLeaderboard>> AdventureService::getAdventureGroupLeaderboard(std::string adventureGroupId) {
    const auto result = co_await connectionService->runCommand<GetAdventureLeaderboardCommand>({adventureGroupId});
    co_return result->leaderboard;
}

Task<> AdventureService::extendAdventure(std::string adventureId) {
    // There is no result to unpack, so the command's own task is returned without a coroutine
    // here.
    return connectionService->runCommand<ExtendAdventureCommand>({adventureId});
}

Task<std::vector<Ref<RewardedItem>>> AdventureService::purchaseAdventureStoreItem(std::string adventureId,
                                                                                  std::string adventureStoreItemId) {
    const auto result =
        co_await connectionService->runCommand<PurchaseAdventureStoreItemCommand>({adventureId, adventureStoreItemId});
    co_return result->rewardedItems;
}

// Null both before the first definitions arrive and for an id that is not among the running ones.
Ref<AdventureConfig> AdventureService::getConfig(const std::string& adventureId) const {
    return lastAdventureData ? findConfig(lastAdventureData->configs, adventureId) : nullptr;
}

// No value means that the template is unknown or no definitions have come yet; a known template
// without rows gives an empty list instead.
std::optional<AdventureGroupRewards>
AdventureService::getAdventureGroupRewardTemplate(const std::string& templateId) const {
    if (!lastAdventureData) return std::nullopt;
    const auto* rewards = findValue(lastAdventureData->adventureGroupRewardTemplates, templateId);
    return rewards ? std::optional(*rewards) : std::nullopt;
}

void AdventureService::handleAdventureTopicUpdates(const Ref<AdventureData>& adventureData) {
    if (!adventureData) return;
    // Stored before handleNewDefinitions is called, because applyReferences and makeUpdatedEvent
    // read the definitions from this member.
    lastAdventureData = adventureData;
    handleNewDefinitions();
}

void AdventureService::handleSidebandData(const SidebandData& sideband) {
    receiveRecord(sideband.adventures);
}

// Links every active adventure to its definition. False when there are no definitions, the record
// lacked its list, or one adventure has no definition; those linked before that one stay linked.
bool AdventureService::applyReferences(AdventureUserData& record) const {
    if (!lastAdventureData || !record.listsActiveAdventures()) return false;
    for (const auto& [id, adventure] : record.activeAdventures) {
        auto config = getConfig(id);
        // The player's record can still list an adventure that has moved to the completed
        // definitions, which getConfig does not search.
        if (!config) config = findConfig(lastAdventureData->completedConfigs, id);
        if (!config) return false;
        adventure->link(config);
    }
    return true;
}

UserAdventureDataUpdatedEvent AdventureService::makeUpdatedEvent(const Ref<AdventureUserData>& record) const {
    return {.adventure = record, .adventureData = lastAdventureData};
}

} // namespace tidelark
