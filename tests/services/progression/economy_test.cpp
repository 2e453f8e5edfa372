// The store, reward grants, bags, the wheel, promo codes, gifts and the inbox.
#include "services/player/rewards/pack_items_preview.h"
#include "services/player/store/store.h"
#include "services/progression/store/store_ui_util.h"
#include "tests/services/progression/progression_session.h"

namespace tidelark {

namespace {

// Each test starts logged in, with a catalogue of two items: "coins" under id d1 and "rods" under
// id d2. Those ids show later whether an entry has been replaced.
class Shop : public ProgressionSession {
protected:
    void SetUp() override {
        ProgressionSession::SetUp();
        logIn();
        pushOn("store", "StoreItemsUpdatedMessage", R"({"storeItems": [
          {"id": "d1", "storeItemId": "coins", "storeItemType": "virtualPack", "type": "StoreItemDefn"},
          {"id": "d2", "storeItemId": "rods", "storeItemType": "rodPack", "type": "StoreItemDefn"}]})");
    }
};

TEST_F(Shop, DeltasPatchTheCatalogueUnlessTheyCarryThePlayersStore) {
    const std::string updates = R"("updatedStoreItems": {"value": [
      {"id": "d3", "storeItemId": "coins", "storeItemType": "virtualPack", "type": "StoreItemDefn"},
      {"id": "d4", "storeItemId": "unlisted", "type": "StoreItemDefn"}]})";
    // This delta also holds "store", so only the player's own record changes. The item updates
    // beside it are ignored and "coins" keeps id d1.
    applyDelta("{" + updates + R"(, "store": {"totalPremiumUsed": 7}})");
    EXPECT_EQ(user()->store->totalPremiumUsed, 7);
    EXPECT_EQ(store->getItemDefn("coins")->id, "d1");

    // Without "store" the same updates reach the catalogue. "coins" is matched by storeItemId and
    // becomes d3, while "unlisted" matches nothing and is not added, so the size stays 2.
    applyDelta("{" + updates + "}");
    // A catalogue message without a body must leave the patched items in place.
    pushOn("store", "StoreItemsUpdatedMessage");
    ASSERT_EQ(store->getStoreItems().size(), 2u);
    EXPECT_EQ(store->getStoreItems()[0]->id, "d3");
    // The JSON gives this item no metadata, yet the patched entry must have one.
    EXPECT_TRUE(store->getStoreItems()[0]->metadata);
    EXPECT_EQ(store->getItemsByStoreType(StoreItemType::VIRTUAL_PACK)->size(), 1u);
    // A type without items gives a result that tests false, not an empty list, so check it before
    // reading through it.
    EXPECT_FALSE(store->getItemsByStoreType(StoreItemType::DAILY_LURE));
}

TEST_F(Shop, AnOfferSendsItsContextFirst) {
    const auto item = store->getItemDefn("rods");
    // The context is set on the item itself. Buying by item then sends PrePurchaseItemCommand
    // first, and PurchaseItemCommand follows once that is answered.
    item->purchaseContext = fromJsonText<Ref<PurchaseContext>>(R"({"context": {"location": "location_2"}})");
    const auto bought = store->purchaseItem(item, CurrencyType::TicketsH2H, 2.5f, "shop");
    expectCommand("PrePurchaseItemCommand",
                  R"({"storeItemId": "rods", "purchaseContext": {"context": {"location": "location_2"}}})");
    // The two commands name the item differently: the first sends storeItemId "rods", this one the
    // definition's id "d2". The currency goes out in lower case.
    expectCommand("PurchaseItemCommand",
                  R"({"itemId": "d2", "currency": "ticketsh2h", "price": 2.5, "analyticsContext": "shop"})",
                  R"({"rewardedItems": [{"virtual": 5}], "storeItems": []})");
    EXPECT_EQ(bought.result()->rewardedItems.at(0)->virtualCoins, 5);
    // The answer held an empty storeItems list, which must not wipe the catalogue.
    EXPECT_EQ(store->getStoreItems().size(), 2u);

    const auto abandoned = watched(store->purchaseItem(item, CurrencyType::Premium, 1, "shop"));
    // When the first command fails, the purchase is rejected and PurchaseItemCommand is never
    // sent, so the player cannot pay for an offer whose context did not arrive.
    spoilAnswer("PrePurchaseItemCommand");
    EXPECT_TRUE(abandoned.isRejected());
    EXPECT_TRUE(openCommands().empty());
}

TEST_F(Shop, ARefusalNamesItsReasonAndStillBringsTheCatalogue) {
    // Each pair is the code the server sends and the one the exception shows. "CLOSED" has no
    // counterpart of its own and becomes PURCHASES_NOT_AVAILABLE.
    const std::pair<std::string, std::string> cases[] = {{"INVALID_ITEM", "INVALID_ITEM"},
                                                         {"UNABLE_TO_FULFILL", "UNABLE_TO_FULFILL"},
                                                         {"CLOSED", "PURCHASES_NOT_AVAILABLE"}};
    for (const auto& [sent, code] : cases) {
        const auto refused = watched(store->purchaseItem("d1", CurrencyType::Premium, 1, "shop"));
        // The refusal carries a one-item catalogue that replaces the two items from the set-up.
        // From the second round on, d1 is no longer listed, yet buying by id still sends the
        // command.
        answer("PurchaseItemCommand", R"({"storeItems": [{"type": "StoreItemDefn"}], "errorCode": ")" + sent + "\"}");
        ASSERT_TRUE(refused.error().is<StoreException>());
        EXPECT_EQ(refused.error().message(), code);
        // The cause keeps the server's own word, so "CLOSED" is not lost when the code is mapped.
        EXPECT_EQ(refused.error().as<StoreException>()->cause().message(), sent);
    }
    EXPECT_EQ(store->getStoreItems().size(), 1u);
}

TEST(StorePrices, ShowTheirCurrencyAsASprite) {
    StoreItemDefn item;
    // The costs are joined in order with nothing between them. Zero becomes the free text without
    // a sprite, 1500 gets a thousands separator and its sprite, and season points show as a bare
    // 3.
    item.costs = {{0, CurrencyType::Premium}, {1500, CurrencyType::Virtual}, {3, CurrencyType::RewardSeasonPoints}};
    EXPECT_EQ(StoreUIUtil::getStoreItemButtonText(item), "BAGTYPE.FREE1,500 <sprite name=\"currencyVirtual\">3");
    // The flag selects the sprite whose name ends in "_disabled". The fraction in 2.5 is kept.
    EXPECT_EQ(StoreUIUtil::getCurrencyPriceButtonText({2.5f, CurrencyType::TicketsTournament}, true),
              "2.5 <sprite name=\"sponsor_tournament_disabled\">");
}

using Economy = ProgressionSession;

TEST_F(Economy, AGrantIsAddedOnceAndLeavesWithTheClaimsDelta) {
    logIn();
    const auto pending = record<GlobalRewardsToClaimUpdatedEvent>();
    const auto claims = record<ClaimedRewardGrantsEvent>();
    const auto twice =
        R"({"rewardsAdded": [{"grantId": 7, "type": "DefaultRewardGrant"}, {"grantId": 7, "type": "DefaultRewardGrant"}]})";
    // Grant 7 arrives four times, twice in each delta. Both deltas raise an event, but the pending
    // list holds the grant once because grants are matched by id.
    applyDelta(twice);
    applyDelta(twice);
    ASSERT_EQ(pending->size(), 2u);
    EXPECT_EQ(pending->back().rewardsToClaim.size(), 1u);

    const auto claimed = rewards->claimRewardGrant(7, GrantReason::mysteryBox);
    // The answer tells the caller what was claimed, while the delta beside it takes the grant off
    // the pending list. That removal raises the third event, now with an empty list.
    expectCommand("ClaimRewardGrantsCommand", R"({"grantReason": "mysteryBox", "grantIds": [7]})",
                  R"({"claimedRewardGrants": [{"grantId": 7}]})", R"({"rewardGrantIdsRemoved": [7]})");
    EXPECT_EQ(claimed.result()->grantId, 7);
    EXPECT_EQ(claims->size(), 1u);
    ASSERT_EQ(pending->size(), 3u);
    EXPECT_TRUE(pending->back().rewardsToClaim.empty());

    // Claiming a grant that is no longer pending still sends the command. The operation is
    // rejected because the answer does not list grant 7.
    const auto nothing = watched(rewards->claimRewardGrant(7, GrantReason::mysteryBox));
    answer("ClaimRewardGrantsCommand");
    EXPECT_TRUE(nothing.isRejected());
}

TEST_F(Economy, RodPacksWithoutALocationFollowThePlayer) {
    loadGameData(R"({"rewards": {
      "loose": {"packItemsPreview": {"rodPackItems": [{"rules": [{"weights": [{"level": 1}]}]}]}},
      "fixed": {"packItemsPreview": {"rodPackItems": [{"rules": [{"weights": [{"location": "location_3"}]}]}]}}}})");
    // The reward is looked up again on each call, so the location read is the one in force at that
    // moment.
    const auto locationOf = [this](const char* id) {
        return rewards->rewardItemFromRewardId(id)->packItemsPreview->rodPackItems[0]->rules[0].weights[0].location;
    };
    logIn(R"({"tournament": {"rodPackAutoLocation": "location_1"}})");
    EXPECT_EQ(locationOf("loose"), "location_1");
    // The automatic location changes after the first lookup. "loose" must follow it to location_2,
    // while "fixed" names location_3 itself and keeps it.
    applyDelta(R"({"tournamentUserData": {"rodPackAutoLocation": "location_2"}})");
    EXPECT_EQ(locationOf("loose"), "location_2");
    EXPECT_EQ(locationOf("fixed"), "location_3");
}

TEST(RewardMerging, LikeThingsAddUp) {
    const auto rewarded = fromJsonText<Ref<RewardedItem>>(
        R"({"id": "a", "virtual": 10, "boosts": {"luck": 2}, "adventureCurrency": {"x": 1},
      "fishPacks": [{"fishId": "pike", "count": 3}],
      "rodPacks": [{"locationId": "l", "level": 1, "count": 1}, {"locationId": "l", "level": 2, "count": 0}]})");
    RewardedItem total;
    // The same item is added twice with a null between, which is skipped. So 10 coins become 20, a
    // boost of 2 becomes 4 and 3 fish become 6.
    for (const auto& item : {rewarded, Ref<RewardedItem>(), rewarded})
        RewardService::aggregateRewardedItem(total, item);
    EXPECT_EQ(total.virtualCoins, 20);
    EXPECT_EQ(total.boosts[BoostType::luck], 4);
    EXPECT_EQ(total.fishPacks.at(0).count, 6);
    // Rod packs for the same location and level merge into one entry. The level 2 pack has a count
    // of 0 and is left out.
    EXPECT_EQ(total.rodPacks.size(), 1u);
    // Adventure currency is not carried into the total, although the source has some.
    EXPECT_TRUE(total.adventureCurrency.empty());

    const auto reward = fromJsonText<Ref<RewardItem>>(R"({"premium": 1, "fishPackIds": ["p"], "boosts": {"luck": 2}})");
    // Two equal rewards give an odd count, so at least one kind of reward is counted once for the
    // whole list and not once per entry.
    EXPECT_EQ(RewardService::getNumberOfRewards({reward, reward}), 3);
    // Matching is case-sensitive: "gold" is found, while "GOLD" falls back to special.
    EXPECT_EQ(RewardService::getBagTypeFromRewardId("reward.bag.gold"), BagType::gold);
    EXPECT_EQ(RewardService::getBagTypeFromRewardId("reward.bag.GOLD"), BagType::special);
    // Here the type stands before a trailing part. A bare "silver" lacks that shape and falls back
    // to special, although it is a type's name.
    EXPECT_EQ(RewardService::getBagTypeFromRewardIdLocationPack("pack.silver.2"), BagType::silver);
    EXPECT_EQ(RewardService::getBagTypeFromRewardIdLocationPack("silver"), BagType::special);
}

TEST_F(Economy, ASpeedUpGetsCheaperAsTheBagUnlocks) {
    logIn();
    const auto bag = fromJsonText<Ref<MysteryBoxEntry>>(R"({"durationToOpen": "PT1H", "speedupStartingCost": 100})");
    // The session's clock stands at 12:00 and the bag takes an hour. With 30 minutes left the
    // price is 100 * 30 / 60 = 50, with 59.5 minutes 99.17 becomes 99, and with none left the
    // minimum of 1 applies.
    const std::pair<const char*, float> cases[] = {
        {"2030-03-10T12:30:00Z", 50}, {"2030-03-10T12:59:30Z", 99}, {"2030-03-10T12:00:00Z", 1}};
    for (const auto& [openTime, price] : cases) {
        bag->openTime = *Instant::parse(openTime);
        EXPECT_EQ(bags->getSpeedUpCost(bag), (CurrencyPrice{price, CurrencyType::Premium})) << openTime;
    }

    // A locked bag has not begun to open, so it costs the full 100 whatever its openTime says.
    bag->locked = true;
    EXPECT_EQ(bags->getSpeedUpCost(bag).price, 100);
    // With this season active and its pass bought, openBagPerkMult 2 divides the locked bag's
    // price: 100 / 2 = 50.
    pushOn("rewardseason", "RewardSeasonDataUpdatedMessage",
           R"({"updatedRewardSeasonData": {"currentConfig": {"id": "s"}, "openBagPerkMult": 2, "medalPerkMult": 2}})");
    applyDelta(
        R"({"rewardSeason": {"activeEntry": {"seasonId": "s", "boughtSeasonPass": true}}, "mysteryBoxUserData": {"medals": 5}})");
    EXPECT_EQ(bags->getSpeedUpCost(bag).price, 50);
    EXPECT_TRUE(bags->canClaimMedalsBag(user()));

    // A bag that takes under a minute costs the minimum of 1, even while locked.
    bag->durationToOpen = {.seconds = 59};
    EXPECT_EQ(bags->getSpeedUpCost(bag).price, 1);
    // The free switch overrides that minimum and gives 0.
    speedUpIsFree = true;
    EXPECT_EQ(bags->getSpeedUpCost(bag).price, 0);
}

TEST_F(Economy, OnlyBagsThatArriveLaterAreNew) {
    // The bag held at login is the baseline, so slot 0 is not new. Slot 2 first appears in a later
    // delta and is.
    logIn(R"({"mysteryBox": {"entries": [{"slotIndex": 0}]}})");
    const auto events = record<MysteryBoxUpdatedEvent>();
    applyDelta(R"({"mysteryBoxUserData": {"entries": [{"slotIndex": 0}, {"slotIndex": 2}]}})");
    EXPECT_FALSE(events->back().medalsModified);
    EXPECT_FALSE(bags->isNewEntry(0));
    EXPECT_TRUE(bags->isNewEntry(2));
    bags->resetSlotEntry(2);
    // The entry list is replaced as a whole, so slot 0 disappears and looking it up throws. Slot 2
    // was reset and is not marked new again when it is sent once more.
    applyDelta(R"({"mysteryBoxUserData": {"entries": [{"slotIndex": 2}], "medals": 1}})");
    EXPECT_TRUE(events->back().medalsModified);
    EXPECT_FALSE(bags->isNewEntry(2));
    EXPECT_THROW(bags->getUserEntry(user(), 0), KeyNotFound);

    bags->claimMedalRewards(user()).done();
    expectCommand("ClaimMysteryBoxRewardCommand", R"({"mysteryBoxType": "MEDALS_BAG"})");
    bags->openFreeBronzeMysteryBox(user()).done();
    // The free bronze bag occupies no slot and sends -1, while the medals bag sends no slotIndex
    // at all.
    expectCommand("ClaimMysteryBoxRewardCommand", R"({"mysteryBoxType": "BRONZE_BAG", "slotIndex": -1})");
}

TEST_F(Economy, ACodeIsSentAsTypedAndJoinsTheHistory) {
    logIn(R"({"promoCodes": {"claimHistory": {"a": {"codeId": "a", "totalClaims": 1}, "b": {"codeId": "b"}}}})");
    // Spaces and capitals are not trimmed or changed before sending.
    const auto redeemed = promoCodes->redeemPromoCode(" Pike ");
    expectCommand("RedeemPromoCodeCommand", R"({"code": " Pike "})",
                  R"({"promoCodeError": {"errorCode": "COOLDOWN_TIMER_NOT_EXPIRED", "promoCodeConfig": {"id": "a"}}})",
                  R"({"updatedPromoCodeEntries": [{"codeId": "a", "totalClaims": 2}]})");
    // A refused code still fulfils the operation. The caller must look at promoCodeError and can
    // build the exception from it.
    const PromoCodeServiceApiException error(*redeemed.result()->promoCodeError);
    EXPECT_EQ(error.errorCode, PromoCodeServiceException::COOLDOWN_TIMER_NOT_EXPIRED);
    EXPECT_EQ(error.promoCodeConfig->id, "a");
    // The delta updates entry "a" and leaves "b" alone, so the history is merged and not replaced.
    EXPECT_EQ(user()->promoCodes->claimHistory.size(), 2u);
    EXPECT_EQ(user()->promoCodes->claimHistory["a"]->totalClaims, 2);
}

TEST_F(Economy, GiftsAreAnnouncedAgainWhenOneBecomesClaimable) {
    logIn();
    const auto events = record<UserGiftDataUpdatedEvent>();
    applyDelta(
        R"({"giftUserData": {"sentInitialGiftUserIds": ["sent"], "acceptedGiftTimestamps": {"thanked": "2030-03-01T00:00:00Z"},
      "pendingGifts": [{"senderUserId": "early", "claimTime": "2030-03-10T11:00:00Z"}, {"claimTime": "2030-03-10T12:00:01Z"}]}})");
    EXPECT_EQ(events->size(), 2u);
    // One gift becomes claimable a second after the session's 12:00. These frames carry the clock
    // past it, and the event comes without a new delta.
    runFrames(70);
    EXPECT_EQ(events->size(), 3u);
    // Each friend is ruled out for a different reason: an initial gift already sent, a gift
    // accepted from them, or one from them still pending.
    for (const char* friendId : {"sent", "thanked", "early"}) EXPECT_FALSE(gifts->isEligibleForInitialGift(friendId));
    EXPECT_TRUE(gifts->isEligibleForInitialGift("stranger"));
}

TEST_F(Economy, GiftResultsAreHandedOnAsTheyCome) {
    logIn();
    const auto sent = gifts->sendInitialGifts(std::vector<std::string>{"a", "b"});
    expectCommand("AcceptAndSendGiftsCommand", R"({"initialSend": true, "friendUserIds": ["a", "b"]})",
                  R"({"giftResults": {"a": {"sentGift": {"coins": 50}}, "b": {"exception": {"errorCode": "LIMIT"}}}})");
    // A failure for one friend does not reject the whole operation, so callers must check each
    // entry for an exception.
    EXPECT_EQ(sent.result().at("b").exception->errorCode, "LIMIT");

    // An empty list is still sent, with friendUserIds left out of the command.
    const auto none = gifts->acceptAndSend({});
    expectCommand("AcceptAndSendGiftsCommand", R"({"initialSend": false})", R"({"giftResults": {}})");
    EXPECT_TRUE(none.result().empty());
}

TEST_F(Economy, TheInboxKeepsUnchangedMessagesAndSurvivesBadUpdates) {
    logIn(R"({"messagingUserStates": {"offer": {"id": "offer", "timesSeen": 2}}})");
    const auto events = record<MessagingUpdatedEvent>();
    EXPECT_FALSE(inbox->isInitialized());
    pushOn("messaging", "MessagesUpdatedMessage", R"({"orderedIds": ["news", "offer"], "updatedMessages": {
      "offer": {"id": "offer", "contextualOffer": {"storeItemIds": ["rods"]}, "type": "MOTDMessageItem"},
      "news": {"id": "news", "type": "NewsMessageItem"}}})");
    // Only "news" is sent again. "offer" is kept from the message before, and the new order puts
    // "news" at index 1.
    pushOn(
        "messaging", "MessagesUpdatedMessage",
        R"({"orderedIds": ["offer", "news"], "updatedMessages": {"news": {"id": "news", "body": "New", "type": "NewsMessageItem"}}})");
    EXPECT_EQ(events->back().messages.at(1)->body, "New");

    // Neither an empty message nor an order naming an unknown id raises an event or disturbs the
    // messages already held.
    pushOn("messaging", "MessagesUpdatedMessage");
    pushOn("messaging", "MessagesUpdatedMessage", R"({"orderedIds": ["never-sent"]})");
    EXPECT_EQ(events->size(), 2u);
    // The offer is found through the store item it lists, then paired with the player's state of
    // the same message id.
    const auto [state, offer] = inbox->getContextualOfferState(user(), "rods");
    EXPECT_EQ(offer->id, "offer");
    EXPECT_EQ(state->timesSeen, 2);

    pushOn("messaging", "DLCManifestUpdatedMessage");
    pushOn("messaging", "DLCManifestUpdatedMessage");
    // A listener that joins after both pushes receives one event, not two.
    EXPECT_EQ(record<DLCManifestUpdatedEvent>()->size(), 1u);
}

} // namespace

} // namespace tidelark
