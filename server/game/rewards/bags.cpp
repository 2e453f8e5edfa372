/*
 * Gives the player bags and turns them into rewards. A slot bag starts locked, waits out its time
 * once the client unlocks it, and is then claimed, or is bought open before that; both ways end in
 * emptySlot. The free bag and the medals bag take no slot: claiming one restarts a timer, claiming
 * the other spends medals. Times, odds and rewards come from the player's rules.
 */
#include "server/game/rewards/bags.h"

#include "server/commands/command.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/records/bags.h"
#include "server/game/rewards/rewards.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark::server {
namespace {

using std::chrono::minutes;

constexpr int SLOT_COUNT = 4;
/// A client's estimate of the server's clock may run a little ahead.
constexpr std::chrono::seconds CLOCK_TOLERANCE(2);

const Json& bagRules(const Player& player) {
    return player.rules["bags"];
}

minutes unlockTime(const Player& player, const Json& bagType) {
    return minutes(bagRules(player)["slots"][bagType.text()]["minutes"].integer());
}

/// Clients take a bag whose open time lies ahead as unlocking, so one that is not must have it well behind.
std::string longAgo(const Player& player) {
    return formatTime(player.now - std::chrono::days(1));
}

// The stored list itself: adding or erasing a bag can leave iterators and references into it
// stale.
Json::Array& slotBags(Player& player) {
    return mysteryBoxOf(player).entries().items();
}

// Matches the bag's own slot number, not its place in the list: with slots 0 and 2 taken, slot 2's
// bag is at place 1.
Json::Array::iterator findSlot(Player& player, const Json& slotIndex) {
    return std::ranges::find_if(slotBags(player), [&](const Json& bag) { return Bag(bag).slotIndex() == slotIndex; });
}

Json& bagInSlot(Player& player, const Json& slotIndex) {
    const auto found = findSlot(player, slotIndex);
    require(found != slotBags(player).end(), "The slot is empty");
    return *found;
}

bool isReady(const Player& player, const Json& json) {
    const Bag bag(json);
    // The flag is needed too, since a locked bag carries an open time a day in the past. An
    // unlocking bag due at 12:00:00 is ready from 11:59:58.
    return !bag.locked().flag() && parseTime(bag.openTime().text()) <= player.now + CLOCK_TOLERANCE;
}

/// The duel tutorial's gift. The mark is the server's own: a client is told of a bag only what it reads, and an older
/// store kept the mark on the bag itself.
bool isTutorialGift(const Player& player, const Json& json) {
    const Bag bag(json);
    return bag.ftueGift().flagOr(false) || bag.id() == tutorialGiftBagOf(player);
}

Json payOut(Player& player, std::string_view rewardId) {
    return {{"rewardedItems", Json::array({giveReward(player, player.tables.reward(rewardId))})}};
}

// Leaves it to the callers to check that the bag may be opened: claim tests isReady, speedUp takes
// payment.
Json emptySlot(Player& player, const Json& slotIndex) {
    // A copy, as the bag is still read after the erase.
    const auto bag = bagInSlot(player, slotIndex);
    slotBags(player).erase(findSlot(player, slotIndex));
    if (isTutorialGift(player, bag)) {
        reachStage(player, "h2hOpenGiftComplete");
        return payOut(player, "reward.slotmysterybox.h2hftue.lures.bronze");
    }
    const Bag emptied(bag);
    const auto* contents = emptied.lures().flag() ? "lures" : "rods";
    return payOut(player, fmt::format("reward.slotmysterybox.{}.{}", contents, emptied.bagType().text()));
}

Json claimFreeBag(Player& player) {
    auto& bag = mysteryBoxOf(player).bronzeBag();
    require(isReady(player, bag), "The free bag is not ready");
    const auto& rules = bagRules(player)["free"];
    // The wait runs from the claim, so time that a ready bag lay unclaimed does not count towards
    // it.
    Bag(bag).openTime() = formatTime(player.now + minutes(rules["minutes"].integer()));
    return payOut(player, rules["rewardId"].text());
}

std::int64_t medalsRequired(const Player& player) {
    return std::stoll(std::string(player.gameData["settings"]["medalsRequired"].text()));
}

Json claimMedalsBag(Player& player) {
    auto& medals = mysteryBoxOf(player).medals();
    require(medals.integer() >= medalsRequired(player), "The player lacks medals");
    medals.add(-medalsRequired(player));
    return payOut(player, bagRules(player)["medals"]["rewardId"].text());
}

Json claim(Call& call) {
    const auto& kind = call.params["mysteryBoxType"];
    if (kind == "BRONZE_BAG") return claimFreeBag(call.player);
    if (kind == "MEDALS_BAG") return claimMedalsBag(call.player);
    require(kind == "SLOT", "Unknown kind of bag");
    require(isReady(call.player, bagInSlot(call.player, call.params["slotIndex"])), "The bag is not ready");
    return emptySlot(call.player, call.params["slotIndex"]);
}

Json unlock(Call& call) {
    auto& player = call.player;
    const Bag bag(bagInSlot(player, call.params["slotIndex"]));
    require(bag.locked().flag(), "The bag is unlocking already");
    // A bag that is ready but unclaimed does not block the next one.
    const auto isUnlocking = [&](const Json& other) { return !Bag(other).locked().flag() && !isReady(player, other); };
    require(std::ranges::none_of(slotBags(player), isUnlocking), "Only one bag can unlock at a time");

    bag.locked() = false;
    bag.openTime() = formatTime(player.now + unlockTime(player, bag.bagType()));
    // Whole: the client takes the bag it is sent for the one in the slot.
    return {{"updatedEntry", bag.json()}};
}

/// Falls from the starting cost to 1 as the bag unlocks. In 32-bit floats, like the price that the client shows.
std::int64_t speedUpPrice(const Player& player, const Json& json, TimePoint time) {
    if (isTutorialGift(player, json)) return 0;
    const Bag bag(json);
    const auto whole = unlockTime(player, bag.bagType());
    const auto left = bag.locked().flag() ? whole : duration_cast<minutes>(parseTime(bag.openTime().text()) - time);
    const auto start = float(bag.speedupStartingCost().integer());
    // At a starting cost of 10 over 60 minutes, 30 left give 10 - 5 + 0.99 = 5.99, cut to 5; none
    // left give 0.99, raised to 1. A locked bag has all its time left and costs the full 10.
    return std::int64_t(std::max(1.0f, start - float((whole - left).count()) / float(whole.count()) * start + 0.99f));
}

Json speedUp(Call& call) {
    auto& player = call.player;
    const auto& bag = bagInSlot(player, call.params["slotIndex"]);
    const auto offered = call.params["speedupCost"].integer();
    // Judged two seconds ahead, so that a client whose clock runs fast is not refused when the
    // price drops. At 10 over 60 minutes with 25 left, the price is 5 now and 4 two seconds on: an
    // offer of 4 is accepted and pays 4, an offer of 9 pays 5.
    require(offered >= speedUpPrice(player, bag, player.now + CLOCK_TOLERANCE), "The price is higher than that");
    player.pay("Premium", std::min(offered, speedUpPrice(player, bag, player.now)));
    return emptySlot(player, call.params["slotIndex"]);
}

Json addForDebugging(Call& call) {
    const auto contents = call.params["lures"].flagOr(false) ? BagContents::Lures : BagContents::Rods;
    require(addBag(call.player, call.params["bagType"].text(), contents), "Every slot is taken");
    return Json::object();
}

const Command commands[] = {
    {"ClaimMysteryBoxRewardCommand", claim},
    {"UnlockMysteryBoxCommand", unlock},
    {"SpeedUpMysteryBoxCommand", speedUp},
    {"AddMysteryBoxCommand", addForDebugging, Access::Debug},
};

} // namespace

bool addBag(Player& player, std::string_view bagType, BagContents contents) {
    const auto& rules = bagRules(player)["slots"][bagType];
    require(!rules.isNull(), "Unknown bag type");
    auto& bags = slotBags(player);
    int slot = 0;
    while (findSlot(player, slot) != bags.end()) ++slot;
    if (slot >= SLOT_COUNT) return false;

    const auto id = "bag_" + std::to_string(player.nextSerial());
    const auto openTime = longAgo(player);
    // Keeps the list in slot order: all slots below the first empty one are taken, so its number
    // is also its place. With 0, 1 and 3 taken, the bag goes in at place 2, ahead of slot 3's.
    bags.insert(bags.begin() + slot, newBag(id, openTime, slot, bagType, contents == BagContents::Lures,
                                            formatPeriod(unlockTime(player, bagType)), rules["speedUpCost"]));
    return true;
}

bool addTutorialGift(Player& player) {
    Json::Array before;
    // addBag tells only whether it worked, so the new bag is found as the one whose id was not
    // there before.
    for (const auto& bag : slotBags(player)) before.push_back(Bag(bag).id());
    if (!addBag(player, "bronze", BagContents::Lures)) return false;
    for (auto& json : slotBags(player)) {
        const Bag bag(json);
        if (std::ranges::find(before, bag.id()) != before.end()) continue;
        bag.speedupStartingCost() = 0;
        tutorialGiftBagOf(player) = bag.id();
    }
    return true;
}

void readyFreeBag(Player& player) {
    const minutes wait(bagRules(player)["free"]["minutes"].integer());
    // Whole: the free bag taken is not changed but followed by a new one.
    mysteryBoxOf(player).bronzeBag() = newFreeBag(longAgo(player), formatPeriod(wait));
}

void awardBagsForCatch(Player& player, double reelBonus) {
    const auto& rules = bagRules(player);
    auto& medals = mysteryBoxOf(player).medals();
    // The count stops at what a bag costs; a medal earned beyond that is not kept.
    if (reelBonus >= rules["medals"]["reelBonus"].number() && medals.integer() < medalsRequired(player)) medals.add(1);

    auto& catches = catchesSinceBagOf(player);
    catches.add(1);
    if (catches.integer() < rules["catchesPerBag"].integer()) return;
    const auto contents = player.dice.chance(rules["rodBagPercent"].number()) ? BagContents::Rods : BagContents::Lures;
    // The count restarts only when the bag found a slot. With every slot taken it keeps growing
    // and each catch tries again, so a bag comes with the first catch after a slot is freed.
    if (addBag(player, player.dice.weightedKey(rules["typeWeights"]), contents)) catches = 0;
}

} // namespace tidelark::server
