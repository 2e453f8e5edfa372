// Commands with which test tooling sets up an account. A server accepts them only when started to.
#include "server/commands/command.h"
#include "server/game/equipment/inventory.h"
#include "server/game/fishing/bite.h"
#include "server/game/prepared_player.h"
#include "server/game/progress/levels.h"
#include "server/game/records/fishing.h"
#include "server/game/records/grants.h"
#include "server/game/records/inventory.h"
#include "server/game/records/wallet.h"
#include "server/game/rewards/rewards.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

/// The session's login ends with the reset, so that its client cannot go on with the old player.
Json resetUser(Call& call) {
    call.world.accounts.deletePicture(call.player.id);
    call.world.accounts.setPhone(call.player.id, {});
    startPlayer(call.player, {});
    return Json::object();
}

Json setUserValue(Call& call) {
    auto& player = call.player;
    const auto& kind = call.params["valueType"].text();
    const auto subject = call.params["subType"].textOr();
    const auto amount = call.params["amount"].integerOr(0);
    require(amount >= 0, "The amount is negative");

    if (kind == "virtual") walletOf(player).coins() = amount;
    else if (kind == "premium") walletOf(player).premium() = amount;
    else if (kind == "level") setLevel(player, amount);
    else if (kind == "boost" && inventoryOf(player).boosts().has(subject))
        inventoryOf(player).boosts()[subject] = amount;
    else if (kind == "lureCopies") LureRecord(ownedLure(player, subject)).instances() = amount;
    else if (kind == "instantCatch") fishingOf(player).instantCatches() = amount;
    else if (kind == "nextFish")
        arrangeNextBite(player, subject, amount > 0 ? std::optional(int(amount)) : std::nullopt);
    else throw Refusal("INVALID_DATA", "Unknown kind of value");
    return Json::object();
}

Json fakeReward(Call& call) {
    const auto& kind = call.params["valueType"].text();
    const bool isCurrency = kind == "virtual" || kind == "premium";
    require(isCurrency || kind == "reward", "Unknown kind of reward");
    const auto reward = isCurrency ? Json{{std::string(kind), call.params["amount"]}}
                                   : call.player.tables.reward(call.params["subType"].text());
    const auto rewarded = giveReward(call.player, reward);
    return {{"rewardedItem", rewarded}, {"fishPacks", RewardedItem(rewarded).fishPacks()}};
}

/// Sends another player an application message, as the social rules will: for journeys that play two games.
Json pushToPlayer(Call& call) {
    const auto& message = call.params["message"];
    if (!message.isObject()) throw Refusal("INVALID_DATA", "The message is not an object");
    call.pushTo(call.params["userId"].text(), message);
    return Json::object();
}

/// Moves coins from the caller to another player, who is told of it: a change of two players that is both or neither.
Json transferCoins(Call& call) {
    const auto amount = call.params["amount"].integer();
    require(amount > 0, "The amount is not positive");
    const auto& userId = call.params["userId"].text();
    require(userId != call.player.id, "A player cannot pay itself");
    auto& recipient = call.playerById(userId);
    call.player.pay("Virtual", amount);
    recipient.earn("Virtual", amount);
    call.pushTo(
        userId,
        {{"topic", "debug"}, {"type", "DebugTransferMessage"}, {"fromUserId", call.player.id}, {"amount", amount}});
    return Json::object();
}

const Command commands[] = {
    {"DebugPushCommand", pushToPlayer, Access::Debug},    {"DebugTransferCommand", transferCoins, Access::Debug},
    {"ResetUserCommand", resetUser, Access::Debug},       {"ResetFriendDataCommand", acknowledge, Access::Debug},
    {"SetUserValueCommand", setUserValue, Access::Debug}, {"FakeRewardCommand", fakeReward, Access::Debug},
};

} // namespace
} // namespace tidelark::server
