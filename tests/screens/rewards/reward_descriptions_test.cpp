/*
 * Checks how reward definitions, granted items, store items and rank bands become the descriptions
 * that reward screens show, and how a batch of grants is merged for claiming. A player session
 * with a small set of game data stands in for the booted game, and its reward and fishing services
 * serve as the catalogues. Most tests compare reward tags, whose order counts because the first
 * one decides how a description is treated here. The last tests cover pure helpers for pack names
 * and image paths.
 */
#include "core/startup/service_locator.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/pack_image.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/rewards/reward_service.h"
#include "tests/services/player_session.h"

namespace tidelark {
namespace {

using enum RewardTypes;
using Tags = std::vector<RewardTypes>;

// The ids are chosen for their shapes: "nothing" has no contents, "bag" draws lures by rarity,
// "named" names its fish outright, and "mixed" spreads rods and boosts over several entries to be
// added up. Tests rely on these exact amounts.
constexpr auto gameData = R"({"rewards": {
    "coins": {"id": "coins", "virtual": 100, "premium": 5, "metadata": {"virtualRange": {"min": 1, "max": 9}}},
    "nothing": {"id": "nothing"},
    "bag": {"id": "bag", "virtual": 20, "fishPackIds": ["lures.gold"], "packItemsPreview": {"fishPackIds": [
        {"id": "lures.gold", "rules": [{"total": 8, "locationLevel": 1, "rarityAllocations": {"rare": {"minCards": 2}}}]}]}},
    "named": {"id": "named", "packItemsPreview": {"fishPackIds": [
        {"id": "a", "rules": [{"total": 2, "fishId": "fish_1_2"}, {"total": 3, "fishId": "fish_1_2"}]}]}},
    "mixed": {"id": "mixed", "packItemsPreview": {
        "rodPackItems": [{"id": "rods.silver", "rules": [{"weights": [
            {"rodPackType": "highest", "level": 3, "amount": 1}, {"level": 4, "amount": 2}]}]}],
        "boostPackItems": [{"id": "a", "boosts": {"weight": 2}}, {"id": "b", "boosts": {"weight": 1, "luck": 0}}]}}},
    "fishPackItemsByBag": {"gold": {"id": "lures.gold", "rules": [{"total": 8}]}}})";

class RewardDescriptionsTest : public PlayerSession {
protected:
    void addServices() override { add<RewardServiceApi, RewardService>(); }
    // The base session is set up first, and the data is loaded before logging in.
    void SetUp() override {
        PlayerSession::SetUp();
        loadGameData(gameData);
        logIn();
    }

    static Ref<RewardedItem> grant(RewardedItem item) { return makeRef<RewardedItem>(std::move(item)); }
    static RewardCatalogues catalogues() { return {getService<RewardServiceApi>(), getService<FishServiceApi>()}; }
    static Ref<UIRewardDescription> described(const std::string& id) {
        return UIRewardUtils::getRewardDescription(catalogues(), id);
    }
    // Each description must have at least one tag, because front() on an empty list is undefined.
    static Tags firstTags(const RewardDescriptions& list) {
        Tags tags;
        for (const auto& description : list) tags.push_back(description->rewardTypes.front());
        return tags;
    }
};

TEST_F(RewardDescriptionsTest, ADefinitionIsTaggedWithWhatItHolds) {
    // An empty definition still gives a description, with no tags, while an unknown id gives none
    // at all. Boosts are tagged once per pack item, so "mixed" has the tag twice.
    const std::pair<const char*, Tags> cases[] = {{"coins", {PREMIUM, VIRTUAL, VIRTUAL_RANGE}},
                                                  {"nothing", {}},
                                                  {"bag", {VIRTUAL, LURE_PACKS}},
                                                  {"named", {FISH, NON_CASE_FISH}},
                                                  {"mixed", {RODS_PACKS, BOOSTS, BOOSTS}}};
    for (const auto& [id, tags] : cases) EXPECT_EQ(described(id)->rewardTypes, tags) << id;
    EXPECT_FALSE(described("unknown"));

    EXPECT_TRUE(described("bag")->hasGuaranteedLures());
    // Both rules name the same fish, so they add up: 2 + 3 = 5.
    EXPECT_EQ(described("named")->fish.at(0).amount, 5);
    const auto mixed = described("mixed");
    EXPECT_TRUE(mixed->rodPack->location);
    // Rod amounts add up over the weights, 1 + 2 = 3, whatever their level.
    EXPECT_EQ(mixed->rodPack->getRodAmounts(), 3);
    EXPECT_EQ(mixed->rodPack->getRodPackLevelString(), "");
    // Weight is summed over both items, 2 + 1 = 3, and luck with an amount of 0 is left out. The
    // pack id is that of the last item.
    EXPECT_EQ(mixed->boosts, (OrderedMap<BoostType, int>{{BoostType::weight, 3}}));
    EXPECT_EQ(mixed->boostPackId, "b");
}

TEST_F(RewardDescriptionsTest, GrantedItemsFindTheirCaseByPosition) {
    // Two kinds of fish, but one pack in "bag": both end up in a single FISH description, which
    // flattens back into two rewards.
    const auto granted = grant({.id = "bag", .virtualCoins = 20, .fishPacks = {{"fish_1_2", 3}, {"fish_1_3", 5}}});
    const auto list = UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(catalogues(), "bag", granted);
    ASSERT_EQ(firstTags(list), (Tags{VIRTUAL, FISH}));
    EXPECT_FALSE(list[0]->isCaseContents());
    EXPECT_TRUE(list[1]->isCaseContents());
    EXPECT_EQ(list[1]->previewDescription->getLurePackType(), LurePackType::gold);
    EXPECT_EQ(list[1]->getFlattenedRewards().size(), 2u);

    // With a preview that names its fish, the same lures no longer count as the contents of a
    // case.
    list[1]->previewDescription = described("named");
    EXPECT_FALSE(list[1]->isCaseContents());
}

TEST_F(RewardDescriptionsTest, AStoreItemKeepsItsMultipliersPastAnUnknownReward) {
    const auto item = makeRef<StoreItemDefn>();
    item->rewardIds = {"unknown", "coins", "bag"};
    // Multipliers belong to ids by index: 9 to the unknown reward, 3 to the coins, 1 to the bag.
    // Skipping the unknown one must not shift them. Repeating gives 3 + 1 = 4 entries, otherwise
    // there are 2.
    item->multipliers = {9, 3, 1};
    const auto bought = UIRewardUtils::getRewardDescriptionsForStoreItems(catalogues(), item, true);
    ASSERT_EQ(firstTags(bought), (Tags{PREMIUM, PREMIUM, PREMIUM, VIRTUAL}));
    // The repeats are the same object, not copies, so changing one entry changes the others.
    EXPECT_EQ(bought[0], bought[2]);
    EXPECT_EQ(bought[0]->multiplier, 3);
    EXPECT_EQ(UIRewardUtils::getRewardDescriptionsForStoreItems(catalogues(), item, false).size(), 2u);
}

TEST_F(RewardDescriptionsTest, ARankBandListsEachPackAndSkipsAnUnknownBag) {
    // Two gold packs give two LURE_PACKS entries. The diamond rod bag is not in the game data
    // above and adds nothing, and the boosts share one entry.
    const auto band = makeRef<BagRewardPreview::RewardDefn>(
        BagRewardPreview::RewardDefn{.coins = 1,
                                     .cash = 2,
                                     .fishPackBagType = BagType::gold,
                                     .fishPackAmount = 2,
                                     .rodPackBagType = BagType::diamond,
                                     .rodPackAmount = 1,
                                     .boosts = {{BoostType::luck, 0}, {BoostType::sonar, 1}}});
    EXPECT_EQ(firstTags(UIRewardUtils::getRewardDescriptions(catalogues(), band)),
              (Tags{VIRTUAL, PREMIUM, BOOSTS, LURE_PACKS, LURE_PACKS}));
}

TEST_F(RewardDescriptionsTest, ABatchShowsItsLooseRewardsFirstAndCountsThemOnce) {
    const auto claimer = makeRef<MultiRewardClaimer>(
        std::vector{grant({.id = "bag", .virtualCoins = 50, .fishPacks = {{"fish_1_2", 3}}}),
                    grant({.id = "gone", .virtualCoins = 25, .rodPacks = {{"location_1", 1, 2}}})});
    const auto& rewards = claimer->rewards();
    ASSERT_EQ(firstTags(rewards), (Tags{VIRTUAL, FISH, ROD}));
    EXPECT_EQ(rewards[1]->previewDescription->getPreviewId(), "lures.gold");
    // "gone" has no definition, so the preview takes the id of the grant itself.
    EXPECT_EQ(rewards[2]->previewDescription->getPreviewId(), "gone");

    // The summary merges what is merged already.
    const auto summary = UIRewardUtils::mergeAllButCaseContents(rewards).front();
    // The tag stays double, but the amount is 50 + 25 = 75 and not added a second time.
    EXPECT_EQ(summary->rewardTypes, (Tags{VIRTUAL, VIRTUAL}));
    EXPECT_EQ(summary->virtualCoins, 75);
}

TEST_F(RewardDescriptionsTest, AnEmptyBatchEndsAtOnceAndCallsBackOnlyOnce) {
    const auto calls = makeRef<std::string>();
    const auto options = makeRef<MultiRewardClaimer::Options>();
    options->onSafeToDismiss = {noOwner, [calls] { *calls += "dismiss "; }};
    options->onCurrencyEffectCompleteAction = {noOwner, [calls] { *calls += "effects"; }};
    // Both batches share the same options, and the string keeps growing across them, so a second
    // call of either callback would show in the result.
    for (int batch = 0; batch < 2; ++batch)
        EXPECT_TRUE(makeRef<MultiRewardClaimer>(RewardDescriptions())->run(options).isResolved());
    EXPECT_EQ(*calls, "dismiss effects");
}

TEST(PackTypes, AreReadByNameFromTheEndOfAnId) {
    for (const auto id : {"reward.lures.gold", "gold"})
        EXPECT_EQ(UIRewardUtils::lurePackTypeFromRewardId(id), LurePackType::gold) << id;
    // The name is what follows the last dot, or the whole id without one. Case counts, numbers are
    // not taken as enum values, and a trailing dot leaves no name.
    for (const auto id : {"lures.Gold", "lures.0", "lures.2", "gold.", ""})
        EXPECT_FALSE(UIRewardUtils::lurePackTypeFromRewardId(id)) << id;
    EXPECT_FALSE(UIRewardUtils::rodPackTypeFromRewardId("rods.medal"));
}

// A path has to be relative and stay below the resources: an empty or absolute one, a step to a
// parent with either slash, or a "file:" prefix is refused.
TEST(PackImages, NeverLeaveTheResources) {
    EXPECT_TRUE(staysInResources("Images/TackleBoxes/ui_tackleBox_lures_gold"));
    for (const auto path : {"", "/etc/passwd", "../save", "Images/../../save", "Images\\..\\save", "file:save"})
        EXPECT_FALSE(staysInResources(path)) << path;
}

} // namespace
} // namespace tidelark
