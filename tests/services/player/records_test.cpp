/*
 * Reads single records from JSON and checks the values they derive from it: defaults, prices,
 * counts, ordering and time windows. The tests need no login; one loads game data because a
 * message takes its icon from there. Times are set relative to the fixture's clock, which stands
 * still unless a test advances it, so exact boundaries can be tested.
 */
#include "core/time/time_util.h"
#include "services/player/client_settings.h"
#include "services/player/messages/grant_message_items.h"
#include "services/player/messages/interstitial_item.h"
#include "services/player/records/leaderboard_entry.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/store/store_item_defn.h"
#include "services/player/tournament/tournament_config.h"
#include "tests/services/player_session.h"
#include "ui_toolkit/game_colors.h"

namespace tidelark {

namespace {

using PlayerRecords = PlayerSession;

// For records with subclasses, the JSON's type member decides which one is created.
template <class T>
Ref<T> read(std::string_view text) {
    return fromJsonText<Ref<T>>(text);
}

// Negative hours lie in the past, and zero is exactly the present moment.
Instant inHours(double hours) {
    return TimeUtil::now() + Duration::fromHours(hours);
}

TEST_F(PlayerRecords, ClientSettingsKeepTheirDefaultsAndWhatNothingReads) {
    const auto settings = read<ClientSettings>(R"({"showOnlineStatus": false, "analytics": {}, "chatOnOff": false,
        "unseenReplays": ["r"], "newFriendRequests": {"638000000000000001": "you"}, "isReturningUser": true})");
    // An empty object in the JSON still leaves the members inside it at their defaults.
    EXPECT_EQ(settings->analytics.h2h_boost_reminder_count, 3);
    const Json written = toJson(settings);
    // These two were not in the input and must not appear in the output, unlike the defaults
    // expected below.
    EXPECT_FALSE(written.contains("hdMode") || written.contains("notificationsDisabled"));
    const Json expected =
        Json::parse(R"({"showOnlineStatus": false, "showFriendsPushNotifications": true, "chatOnOff": false,
        "lastUserTimedGoalEntryIndex": -1, "ftueSteps": {}, "unseenReplays": ["r"], "isReturningUser": true,
        "newFriendRequests": {"638000000000000001": "you"}})");
    // Goes through the expected members alone, so further members in the output do not fail the
    // test.
    for (const auto& [name, value] : expected.members()) EXPECT_EQ(written[name], value) << name;
}

TEST_F(PlayerRecords, ConsentDoesNotCountWhileOnlyTheEuropeanDialogIsDue) {
    TargetedAdsConsentState state{.allow = true, .requiresGDPRPolicy = true, .requiresGDPRModal = true};
    // Consent was given, yet it does not count while the GDPR dialog is due.
    EXPECT_FALSE(state.consentedToTargetedAds() || state.canShowTargetedAdsOption());
    // Once the CCPA policy applies as well, the same consent counts, even with the GDPR dialog
    // still due.
    state.requiresCCPAPolicy = true;
    EXPECT_TRUE(state.consentedToTargetedAds());
}

TEST_F(PlayerRecords, RewardsCountTheirLines) {
    // Amounts are not added up: the record holds 100 coins, yet the total is 3.
    EXPECT_EQ(
        read<RewardItem>(R"({"virtual": 100, "fishPackIds": ["a", "b"], "unlocks": ["x"], "adventureCurrency": 5})")
            ->getNumberOfRewards(),
        3);
    EXPECT_EQ(read<RewardedItem>(R"({"ticketsH2H": 0, "attributes": {"a": 1, "b": [2]}})")->getNumberOfRewards(), 2);
    // An unknown reason is an error and is not replaced by a default.
    EXPECT_THROW(read<RewardGrant>(R"({"reason": "whim", "type": "DefaultRewardGrant"})"), JsonError);
    // The row is kept as JSON text for a later reader, written without the space that the input
    // had.
    EXPECT_EQ(read<LeaderboardSidebandData>(R"({"userEntry": {"rowData": {"points": 3}}})")->userEntry->rowData.text,
              R"({"points":3})");
}

TEST_F(PlayerRecords, BagsAreInSlotOrderAndOpenStrictlyAfterTheirTime) {
    const auto bags = read<MysteryBoxUserData>(
        R"({"medalsLocked": true, "entries": [{"slotIndex": 3}, {"slotIndex": 1, "isLures": true}]})");
    // The medals are locked, but no time is given for a cooldown.
    EXPECT_FALSE(bags->isInLockedCooldown());
    MysteryBoxEntry& bag = *bags->entries[0];
    // The lure bag came second in the JSON. It is found first because slot 1 goes before slot 3.
    // Having no opening time, it can be opened at once.
    EXPECT_TRUE(bag.isLures() && bag.canBeOpened());
    // Exactly at its opening time a bag is in neither state: too late to speed up, too early to
    // open.
    bag.openTime = TimeUtil::now();
    EXPECT_FALSE(bag.canBeOpened() || bag.canBeSpeedUp());
}

TEST_F(PlayerRecords, ASaleTruncatesPricesUntilItEnds) {
    const auto item =
        read<StoreItemDefn>(fmt::format(R"({{"costs": [{{"price": 199, "currency": "Premium"}}, {{"price": 50}}],
        "saleItem": {{"percentOff": 25, "endTime": "{}"}}, "metadata": {{"hidden": true}}, "type": "StoreItemDefn"}})",
                                        inHours(1)));
    // The sale is already applied on reading. A quarter off 199 gives 149.25 and off 50 gives
    // 37.5, and both lose their fraction.
    EXPECT_EQ(std::pair(item->firstPrice(), item->costs[1].price), std::pair(149.f, 37.f));
    EXPECT_TRUE(item->hasDiscountedCost && !item->hasAdditionalReward && item->metadata->origHidden);
    // One second past the end of the sale.
    clock.advance(3601);
    // The price returns to 199 when the sale data is applied again, so the original price must
    // have been kept.
    item->applySaleData();
    EXPECT_EQ(item->firstPrice(), 199);
    EXPECT_FALSE(item->hasSaleData());

    const auto lure =
        read<StoreItemDefn>(R"({"fishId": "pike", "saleItem": {"percentMore": 50}, "type": "DailyLureStoreItemDefn"})");
    EXPECT_EQ(lure->getPurchaseLimitItemId(), "pike");
    // Percent more enlarges what is bought and leaves the price alone, so it is no discount.
    EXPECT_TRUE(lure->hasAdditionalReward && !lure->hasDiscountedCost);
}

TEST_F(PlayerRecords, OffersBecomeInterstitialsAndGrantsBecomeMessages) {
    // The coType names the kind of interstitial that the message builds from its offer. The
    // doubled braces around lang leave a plain placeholder in the address after formatting, to be
    // filled in per language.
    const auto offerOf = [](std::string_view coType) {
        const auto message =
            read<MessageItem>(fmt::format(R"({{"id": "m", "imageURL": "sale_{{lang}}.png", "modalButtonText": "Go",
            "contextualOffer": {{"coType": "{}", "storeItemIds": ["b", "a"]}}, "type": "MOTDMessageItem"}})",
                                          coType));
        return message->getMOTDMessageItem()->contextualOffer->interstitialItem;
    };
    const auto item = as<GotoStoreInterstitialItem>(offerOf("GotoStoreInterstitialItem"));
    // The message supplies its id, m, and its button text, Go. The b is the first of the offered
    // store items.
    EXPECT_EQ(item->interstitialId + item->storeItemId + item->buttonText, "mbGo");
    EXPECT_EQ(item->getLocalizedImageUrl("de"), "sale_de.png");
    // A type without an interstitial of its own yields null.
    EXPECT_FALSE(offerOf("Billboard"));

    // Has to come before the message is made, which takes its icon from these settings.
    loadGameData(R"({"settings": {"adminRewardIconUrl": "gift.png"}})");
    const auto message = makeRef<VipRewardMessageItem>(as<VipRewardGrant>(read<RewardGrant>(
        R"({"grantId": 42, "grantTime": "2024-01-01T00:00:00Z", "placementType": "TIED", "type": "VipRewardGrant"})")));
    EXPECT_EQ(message->id + message->iconURL, "42gift.png");
    // A tied match gets the text for a lost one.
    EXPECT_EQ(message->body, "rewards.vip.match-lost-body");
    EXPECT_TRUE(message->isVipRewardMessageItem() && !message->isNewsItem());
}

TEST_F(PlayerRecords, ATournamentMovesThroughItsStages) {
    const auto config = read<TournamentConfig>(R"({"openDuration": "P1D", "closeDuration": "PT2H"})");
    // Without stages the tournament counts as started and not ended, but there is nothing to play.
    EXPECT_TRUE(config->hasStarted() && !config->hasEnded() && !config->isPlayable());

    // Three stages of one hour start two hours apart. The tournament opens a day before the first
    // and closes two hours after the last. Starting in 25 hours, it opens in one; in 23, it is
    // already open. At -2 the second stage begins this very moment and is playable; at -3 it ends
    // this moment and is not. At -6 the last stage ended an hour ago; at -7 the two hours are just
    // up.
    const struct {
        double startsInHours;
        int stage;
        bool playable, accessible;
    } cases[] = {{25, 0, false, false}, {23, 0, false, true}, {-2, 1, true, true},
                 {-3, 1, false, true},  {-6, 2, false, true}, {-7, 2, false, false}};
    for (const auto& [start, stage, playable, accessible] : cases) {
        config->stages = {{inHours(start), inHours(start + 1)},
                          {inHours(start + 2), inHours(start + 3)},
                          {inHours(start + 4), inHours(start + 5)}};
        EXPECT_EQ(std::tuple(config->getActiveStageIndex(), config->isPlayable(), config->isAccessible()),
                  std::tuple(stage, playable, accessible))
            << start;
        // An index beyond the last stage gives the end of the whole tournament.
        EXPECT_EQ(config->getStageEndTime(9), config->getEndTime());
    }
    // P1M is one month in ISO 8601, and reading it fails.
    EXPECT_ANY_THROW(read<TournamentConfig>(R"({"openDuration": "P1M"})"));
}

TEST_F(PlayerRecords, ATournamentsCategoryPicksTheLastOfItsHighestTiers) {
    const auto config =
        read<TournamentConfig>(R"({"entryRequirements": [{"tournamentIds": ["t"], "type": "TournamentFinishesRule"}],
        "categoryConfig": {"category": "daily", "rewardTiers": [{"minTier": 0}, {"minTier": 5}, {"minTier": 5}]}})");
    const auto& category = *config->categoryConfig;
    // Tiers 0, 5 and 5 are all within reach of 7. The highest is wanted, and of two equals the
    // later one.
    EXPECT_EQ(category.getRewardForCohortTier(7), category.rewardTiers[2]);
    // Tier 5 is out of reach for 3, which leaves the first.
    EXPECT_EQ(category.getRewardForCohortTier(3), category.rewardTiers[0]);
    EXPECT_TRUE(config->isDaisyChained());

    const auto colors = Node::create("Colors")->addComponent<GameColors>();
    EXPECT_EQ(category.getBorderColor(), Color::white);
    EXPECT_EQ(colors->getThemeByName("Amateur").backgroundColor, GameColors::colorFromRGB(223, 152, 0));
}

} // namespace

} // namespace tidelark
