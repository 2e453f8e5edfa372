/*
 * Fills the modal's labels and tiles from the reward description of the bag in the slot. The
 * description is looked up afresh on each pass and handed to the setters, which keep nothing
 * themselves. Lure packs decide the contents first, then a rod pack. One template event is fired
 * last, to pick the layout that fits the mix of lures, rods and coins.
 */
#include "core/localization/translate.h"
#include "engine/describe/enums.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/slots/ui_speed_up_box_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/progression/rewards/reward_service_api.h"

namespace tidelark {
namespace {

// A count of zero hides the tile.
void showCount(const Handle<Node>& tile, const Handle<Label>& amount, int count) {
    tile->setActive(count > 0);
    amount->setText("x" + formatNumber(count, "N0"));
}

template <class Key>
int countOf(const OrderedMap<Key, int>& counts, Key key) {
    // A key that is absent counts as 0, so packs need not list each rarity or level.
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

// Reads `userEntry` without a check, so it must be set. `refreshUI` returns early when it is not.
void UISpeedUpBoxController::showContents() const {
    const auto description = UIRewardUtils::getRewardDescription(
        {rewardService.get(), fishService.get()}, GameUIUtils::getRewardIdForMysteryBox(*ftueManager, *userEntry));
    SetBoxTitle(*description);
    // A range wins over a fixed amount, so a range of 100 to 250 reads "100-250" even if
    // `virtualCoins` is set too.
    if (const auto& range = description->virtualCoinRange)
        SetCoins(formatNumber(range->min, "N0") + "-" + formatNumber(range->max, "N0"));
    else if (description->virtualCoins > 0) SetCoins(formatNumber(description->virtualCoins, "N0"));

    if (!description->lurePacks.empty()) SetGuaranteedLureRarityShardCounts(*description);
    else if (description->rodPack) SetRods(*description);
    else
        for (const auto& tile : lureObjects) tile->hide();
    SetBoxTypeState(*description);
}

void UISpeedUpBoxController::SetBoxTitle(const UIRewardDescription& description) const {
    // Fish count as lures for the title, although the tiles are chosen by `lurePacks` alone.
    const bool lures = !description.lurePacks.empty() || !description.fish.empty();
    boxTitleTextField->setText(
        translate(fmt::format("mystery-box-name.{}-h2h-{}-box", enumName(userEntry->bagType), lures ? "lure" : "rod")));
}

void UISpeedUpBoxController::SetCoins(const std::string& text) const {
    coinsTextField->setText(text);
}

// The total counts all lures of the packs, the tiles just the guaranteed ones. Two packs of 10 and
// 5 lures that guarantee 3 and 2 commons give a total of 15 and "x5" on the first tile.
void UISpeedUpBoxController::SetGuaranteedLureRarityShardCounts(const UIRewardDescription& description) const {
    int total = 0;
    for (const auto& pack : description.lurePacks) total += pack.totalLures;
    shardsInBoxTextField->setText(formatNumber(total, "N0"));

    for (size_t index = 0; index < lureObjects.size(); ++index) {
        // Tile 0 is common and each later tile is the next enum value, so the order of
        // `RarityType` and of the template's tiles must agree. `at` throws if there are fewer
        // labels than tiles.
        const auto rarity = RarityType(int(RarityType::common) + int(index));
        int guaranteed = 0;
        for (const auto& pack : description.lurePacks) guaranteed += countOf(pack.minGuaranteedLures, rarity);
        showCount(lureObjects[index], guaranteedLureRarityShards.at(index), guaranteed);
    }
}

// Needs `rodPack` to be set. Levels start at 1 and tiles at 0: with amounts of 4 for level 1 and 2
// for level 3, three tiles show "x4", nothing and "x2".
void UISpeedUpBoxController::SetRods(const UIRewardDescription& description) const {
    const auto& pack = *description.rodPack;
    for (size_t index = 0; index < rodObjects.size(); ++index)
        showCount(rodObjects[index], rodShardAmounts.at(index), countOf(pack.rodLevelAmounts, int(index) + 1));
    shardsInBoxTextField->setText(formatNumber(pack.getRodAmounts(), "N0"));
}

void UISpeedUpBoxController::SetBoxTypeState(const UIRewardDescription& description) const {
    // Cash counts as coins here, whether it is a fixed amount or a range.
    const bool coins = description.premium > 0 || description.virtualCoins > 0 || description.premiumRange ||
                       description.virtualCoinRange;
    const auto& states = boxTypeStates;
    // The order matters: guaranteed lures are tested first, and the rod events are reached when
    // there are no lure packs.
    if (description.hasGuaranteedLures())
        (coins ? states.onLuresGuaranteedAndCoins : states.onLuresGuaranteedNoCoins)();
    else if (coins && !description.lurePacks.empty()) states.onNoLuresGuaranteedAndCoins();
    else if (description.lurePacks.empty() && description.rodPack)
        (coins ? states.onRodsAndCoins : states.onRodsNoCoins)();
    else states.onNoLuresGuaranteedNoCoins();
}

} // namespace tidelark
