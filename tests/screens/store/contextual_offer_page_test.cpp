/*
 * Opens the contextual offer page in a booted game and reads back its texts and which parts are
 * visible. Each test wraps a store item id in a message, hands it to the page with setData and
 * lets some frames run before it looks. The ids cover an item the store lacks, an offer with an
 * end of its own and a starter pack named after its location.
 */
#include "core/time/time_util.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"
#include "screens/store/offers/contextual_offer_item_controller.h"
#include "services/player/messages/interstitial_item.h"
#include "services/player/messages/message_item.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

class ContextualOfferPage : public BootedGame {
protected:
    void SetUp() override {
        boot();
        page = instantiateYaml("use: ui_global_ContextualOffer")->getComponent<ContextualOfferItemController>();
        page->node()->show();
    }

    /// A message that offers the store item, with a countdown of its own when `ends` is set.
    static Ref<MotdListItemViewModel> offering(const std::string& storeItemId, bool ends = false) {
        auto message = makeRef<MOTDMessageItem>();
        message->id = "motd.test";
        message->body = "Buy it";
        message->contextualOffer = makeRef<ContextualOffer>();
        message->contextualOffer->interstitialItem = makeRef<BuyNowInterstitialItem>();
        message->contextualOffer->interstitialItem->storeItemId = storeItemId;
        if (ends) {
            // The message ends in one hour while the spring offer has nearly three days left, so
            // the text of the timer tells which of the two ends the page counts to.
            message->purgeTime = TimeUtil::now() + Duration::fromSeconds(3600);
            message->showPurgeTime = true;
        }
        return makeRef<MotdListItemViewModel>(message, "ui_global_ContextualOffer");
    }

    /// "Outer/Inner".
    Handle<Node> find(std::string_view path) const {
        auto node = page->node();
        // Each name is searched below the node found before it, so "Timer/Value" cannot pick up a
        // Value that belongs to another part.
        for (const auto& name : split(path, '/')) node = node->findDescendant(name);
        return node;
    }
    std::string text(std::string_view path) const { return find(path)->getComponent<Label>()->text(); }
    // A part counts as shown when its parents are active too, so hiding a parent hides what is
    // inside it.
    bool shown(std::string_view path) const { return find(path)->activeInHierarchy(); }

    Handle<ContextualOfferItemController> page;
};

TEST_F(ContextualOfferPage, AnItemTheStoreDoesNotHaveLeavesOnlyTheMessage) {
    page->setData(offering("store.no.such.item"));
    runFrames(3);
    EXPECT_EQ(text("Words"), "Buy it");
    EXPECT_EQ(text("Header"), "");
    EXPECT_FALSE(shown("Timer"));
    EXPECT_FALSE(shown("Rewards/Reward1"));
}

TEST_F(ContextualOfferPage, TheOffersCountdownTakesThePlaceOfTheMessages) {
    // Both would listen to the tick; the page keeps one listener and counts down to the offer's end.
    page->setData(offering("store.offer.spring", true));
    runFrames(3);
    EXPECT_TRUE(shown("Timer"));
    EXPECT_EQ(text("Timer/Value"), "2 days, 23 hours");
    EXPECT_EQ(text("Header"), "Spring bundle");
    EXPECT_TRUE(shown("Rewards/Reward3"));
    EXPECT_FALSE(shown("Rewards/Reward4"));
    // Many more frames give a second listener the chance to overwrite the text with the message's
    // hour. The offer's text has to stand.
    runFrames(70);
    EXPECT_EQ(text("Timer/Value"), "2 days, 23 hours");
    // Bound again, it finds its end again.
    page->setData(offering("store.offer.spring", true));
    runFrames(3);
    EXPECT_EQ(text("Timer/Value"), "2 days, 23 hours");
}

TEST_F(ContextualOfferPage, AStarterPackWithoutTextsOfItsOwnNamesItsLocation) {
    // The header expected below holds the name of the location, which the page has to find from
    // the item.
    page->setData(offering("store.locationStarterPack.location_2"));
    runFrames(3);
    EXPECT_EQ(text("Header"), "Amber River starter pack");
    EXPECT_EQ(text("Subheader"), "Everything you need to start fishing here.");
    EXPECT_TRUE(shown("Guide"));
    EXPECT_TRUE(shown("Badge"));
    EXPECT_EQ(text("Badge/Text"), "Starter");
}

} // namespace
} // namespace tidelark
