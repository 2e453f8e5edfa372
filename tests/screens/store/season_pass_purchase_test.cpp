/*
 * Checks that the season pass can still be bought when its bundle cannot be shown. The setup waits
 * for the game's season data, keeps a reference to it and sets the player's wallet. The test then
 * damages the bundle in two ways, one after the other, opens the modal each time, and buys the
 * pass in the last one.
 */
#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "engine/text/label.h"
#include "screens/store/season/ui_season_pass_purchase_controller.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

class SeasonPassPurchase : public BootedGame {
protected:
    void SetUp() override {
        boot();
        // The listener is the key by which the subscription is ended again. It stays in scope
        // until then, and later updates can no longer replace the season the test is about to
        // change.
        const auto listener = makeRef<Object>();
        eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(
            listener, [this](const UserRewardSeasonDataUpdatedEvent& event) { season = event.rewardSeason; });
        // The first update may come before the season is complete. The test reads the config
        // straight away, so the wait covers each step on the way to it.
        ASSERT_TRUE(runUntil([&] { return season && season->activeEntry && season->activeEntry->config; }));
        eventHub().unsubscribe<UserRewardSeasonDataUpdatedEvent>(listener);
        host->setPlayerValue("wallet.premium", 400);
    }

    Handle<UISeasonPassPurchaseController> open() {
        return await(SceneUtils::LoadSceneAsyncAndShow<UISeasonPassPurchaseController>(
            "ui_modal_store_purchase_seasonPass", makeRef<UISeasonPassPurchaseController::SetupData>(season)));
    }

    /// "Parent/Child/…", each found below the last.
    static Handle<Node> at(Handle<Node> node, std::string_view path) {
        // The end of the path counts as a last slash. For "Pass/Buy/Text" the cuts fall at 4, 8
        // and 13, and start then becomes 14, which ends the loop. A name that is not found ends it
        // early with an empty handle.
        for (size_t start = 0; node && start <= path.size();) {
            const auto slash = std::min(path.find('/', start), path.size());
            node = node->findDescendant(path.substr(start, slash - start));
            start = slash + 1;
        }
        return node;
    }
    static std::string textAt(Handle<Node> node, std::string_view path) {
        return at(std::move(node), path)->getComponent<Label>()->text();
    }

    Ref<RewardSeasonUserData> season;
};

// Without a bundle to show, the modal still sells the pass on its own.
TEST_F(SeasonPassPurchase, AMissingBundleOrBundleRewardLeavesThePassForSale) {
    const auto config = season->activeEntry->config;
    const auto store = getService<StoreServiceApi>();
    const auto bundleId = config->passPriceBonusStoreItemId;
    // The order matters, because the changes are made to the shared config and stay. The second
    // step first puts the real bundle id back, so that the missing reward is the only thing wrong.
    const std::function<void()> breakBundle[] = {
        [&] { config->passPriceBonusStoreItemId = "store.no_such_bundle"; },
        [&] {
            config->passPriceBonusStoreItemId = bundleId;
            store->getItemDefn(bundleId)->rewardIds = {"reward.no_such_reward"};
        },
    };
    for (size_t each = 0; each < std::size(breakBundle); ++each) {
        SCOPED_TRACE(each);
        breakBundle[each]();
        const auto modal = open();
        ASSERT_TRUE(modal);
        EXPECT_FALSE(at(modal->node(), "Bundle")->activeSelf());
        EXPECT_EQ(textAt(modal->node(), "Bundle/Boost"), "");
        EXPECT_NE(textAt(modal->node(), "Pass/Buy/Text"), "");
        // The earlier modal is closed and awaited, so the next round opens with none left over.
        // Buying waits for the last round because it would change the season for the others.
        if (each + 1 < std::size(breakBundle)) {
            modal->Dismiss();
            ASSERT_TRUE(runUntil([] { return !findComponent<UISeasonPassPurchaseController>(); }));
            continue;
        }
        modal->onPurchase();
        EXPECT_TRUE(runUntil([&] { return host->playerValue("rewardSeason.activeEntry.boughtSeasonPass") == true; }));
        // The pass costs 150 of the 400 set at the start. The check comes after the wait, when the
        // server has recorded the purchase.
        EXPECT_EQ(host->playerValue("wallet.premium"), 250);
    }
}

} // namespace
} // namespace tidelark
