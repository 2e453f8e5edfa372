/*
 * Plays a shopper against a running server: a test logs in, looks items up in the newest catalogue
 * pushed to the client, buys them and reads the player's values back. A purchase sends the id,
 * currency and price that the looked-up item carried, so an item held while the clock moves or the
 * offer sells out acts as a stale screen. Lookups see what the client has received so far and send
 * nothing themselves.
 */
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

class StoreTest : public ServerTest {
protected:
    /// The catalogue of the last "store" push.
    Json catalogue() {
        // Newest first, because the list keeps earlier pushes too, and those may show items that
        // have since sold out or changed.
        for (auto message = client->messages.rbegin(); message != client->messages.rend(); ++message)
            if ((*message)["topic"] == "store") return (*message)["storeItems"];
        return {};
    }

    // Null when the newest catalogue lacks the item, which is how a test sees that an offer has
    // gone. The named local keeps the catalogue alive while the loop runs over it.
    Json item(std::string_view storeItemId) {
        const auto items = catalogue();
        for (const auto& item : items.items())
            if (item["storeItemId"] == storeItemId) return item;
        return {};
    }

    // Pays the first of the item's costs. A purchase that the store turns down still comes back as
    // a result, with an errorCode in it, so this passes through succeed() either way and the
    // caller checks for the code.
    Json buy(const Json& item) {
        const auto& price = item.atPath("costs.0");
        const auto* currency = price["currency"] == "Premium" ? "premium" : "virtual";
        return succeed("PurchaseItemCommand",
                       {{"itemId", item["id"]}, {"currency", currency}, {"price", price["price"]}});
    }
};

TEST_F(StoreTest, TheCatalogueHasEverySectionOfTheStore) {
    logInAs("angler");
    std::set<std::string> types;
    const auto items = catalogue();
    for (const auto& item : items.items()) types.emplace(item["storeItemType"].text());
    // Sets are compared, so neither the order of the items nor their number per type matters, but
    // a missing or additional type fails.
    EXPECT_EQ(types,
              (std::set<std::string>{"virtualPack", "premiumPack", "lurePack", "rodPack", "boostPack", "dailyLure",
                                     "locationLurePack", "locationRodPack", "specialOffer", "rewardSeason"}));
    EXPECT_EQ(item("store.daily.rare")["type"], "DailyLureStoreItemDefn");
    EXPECT_EQ(item("store.locationLures.gold.1")["type"], "ResettableLimitStoreItemDefn");
    EXPECT_FALSE(item("store.offer.spring")["expirationDT"].isNull());
}

TEST_F(StoreTest, ARefusedPurchaseChargesNothing) {
    logInAs("angler");
    (*host)->setPlayerValue("wallet.premium", 19);
    const auto coins = item("store.coins.small");
    EXPECT_EQ(buy(coins)["errorCode"], "UNABLE_TO_FULFILL");
    EXPECT_EQ(
        succeed("PurchaseItemCommand", {{"itemId", "store.none"}, {"currency", "premium"}, {"price", 1}})["errorCode"],
        "INVALID_ITEM");
    // Belongs to the last command alone, the purchase of the unknown item.
    EXPECT_EQ(sideband, Json());
    EXPECT_EQ(number("wallet.premium"), 19);
}

TEST_F(StoreTest, ADailyLureSellsUpToItsLimitAndComesBackTheNextDay) {
    logInAs("angler");
    const auto daily = item("store.daily.common");
    // With a limit of N this makes N purchases that must pass; the one after the loop is number N
    // + 1, and the counter must still read N.
    for (int bought = 0; bought < daily["purchaseLimit"].integer(); ++bought) EXPECT_FALSE(buy(daily).has("errorCode"));
    EXPECT_EQ(buy(daily)["errorCode"], "PURCHASE_LIMIT_REACHED");
    EXPECT_EQ(number("store.dailyLuresPurchased.common"), daily["purchaseLimit"].integer());

    clock.advance(24 * 3600);
    // Yesterday's lure is gone; the refusal brings today's.
    const auto refusal = buy(daily);
    // The same storeItemId is on sale again, but the purchase names yesterday's id.
    EXPECT_EQ(refusal["errorCode"], "INVALID_ITEM");
    EXPECT_EQ(number("store.dailyLuresPurchased.common"), 0);
    EXPECT_NE(refusal.atPath("storeItems.0"), Json());
}

TEST_F(StoreTest, AStoreLeftOpenOverMidnightGetsTheNewDaysLuresUnasked) {
    logInAs("angler");
    const auto daily = item("store.daily.common");
    EXPECT_FALSE(buy(daily).has("errorCode"));
    // A count and not an iterator, since the vector may reallocate as messages arrive.
    const auto noon = client->messages.size();
    // Passes midnight only if the clock stood at about noon or later.
    clock.advance(12 * 3600 + 1);
    // Pumping without sending a command is what makes the update unasked.
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
    ASSERT_GT(client->messages.size(), noon);
    // Among the other news of midnight, such as the new day's missions.
    const auto since = std::ranges::subrange(client->messages.begin() + std::ptrdiff_t(noon), client->messages.end());
    EXPECT_TRUE(
        std::ranges::any_of(since, [](const Json& message) { return message["type"] == "StoreItemsUpdatedMessage"; }));
    EXPECT_NE(item("store.daily.common")["id"], daily["id"]);
    EXPECT_EQ(number("store.dailyLuresPurchased.common"), 0);
}

TEST_F(StoreTest, ALocationPackPaysOutAtTheChosenLocationWithinItsLimits) {
    logInAs("angler");
    (*host)->setPlayerValue("wallet.premium", 1000);
    const auto gold = item("store.locationRods.gold.1");
    const auto rods = [&](std::string_view location) {
        return value("Inventory.locations." + std::string(location) + ".rods").size();
    };
    const auto before = rods("location_2");
    // The purchase command has no field for a location, so the choice is sent ahead of it.
    succeed("PrePurchaseItemCommand", {{"storeItemId", gold["storeItemId"]},
                                       {"purchaseContext", {{"context", {{"selectedLocation", "location_2"}}}}}});
    const auto bought = buy(gold);
    EXPECT_EQ(bought.atPath("rewardedItems.0.rodPacks.0.locationId"), "location_2");
    EXPECT_EQ(rods("location_2"), before + 3);
    buy(gold);
    buy(gold);
    // The fourth gold pack, after the three bought above.
    EXPECT_EQ(buy(gold)["errorCode"], "PURCHASE_LIMIT_REACHED");

    // The shared tag allows five, whichever packs they are.
    const auto silver = item("store.locationLures.silver.1");
    buy(silver);
    buy(silver);
    // Three gold and two silver packs make five, so the third silver one is refused, and refused
    // purchases do not count.
    EXPECT_EQ(buy(silver)["errorCode"], "PURCHASE_LIMIT_REACHED");
    EXPECT_EQ(number("store.tagItemsPurchased.locationPacks"), 5);
    // Unlike a purchase over the limit, this must come back as an exception and leave the player
    // unchanged.
    expectRefused("PrePurchaseItemCommand", {{"storeItemId", gold["storeItemId"]},
                                             {"purchaseContext", {{"context", {{"selectedLocation", "location_9"}}}}}});
}

TEST_F(StoreTest, ASpecialOfferSellsOnceAndNotAfterItEnds) {
    logInAs("angler");
    const auto offer = item("store.offer.spring");
    EXPECT_EQ(buy(offer)["rewardedItems"].size(), 3u);
    // Bought up, it leaves the catalogue, and a client that still shows it is refused.
    EXPECT_EQ(item("store.offer.spring"), Json());
    EXPECT_EQ(buy(offer)["errorCode"], "INVALID_ITEM");
    // What one purchase leaves; had the refused one been charged as well, the balance would be
    // lower.
    EXPECT_EQ(number("wallet.premium"), 155);

    // Looked up before the clock moves, so that the purchase names an offer from before its end.
    const auto explorer = item("store.offer.explorer");
    clock.advance(8 * 24 * 3600);
    EXPECT_EQ(buy(explorer)["errorCode"], "INVALID_ITEM");
}

} // namespace
} // namespace tidelark::server
