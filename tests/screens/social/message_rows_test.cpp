/*
 * Feeds message items to one reward row and reads back its title and amount, then follows a press
 * on a referral bonus through its dialog to the claim. The row is built from a small inline
 * template, so its texts start with a known placeholder that tells a label left alone from one set
 * to nothing. Messages name a reward by id, and the row looks it up in the cached game data, where
 * the fixture plants one.
 */
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/text/label.h"
#include "screens/social/messages/message_rows.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/messages/grant_message_items.h"
#include "services/player/messages/message_item.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/reward_item.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/dialogs/generic_button_controller.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"

namespace tidelark {
namespace {

class RewardRow : public BootedGame {
protected:
    void SetUp() override {
        boot();
        // The first line ties the controller's fields to the child nodes by name, so renaming a
        // child means changing it there and in the tests.
        row = instantiateYaml(R"(
MessagesRewardsController: {image: Picture, icon: Icon, qty: Qty, title: Title}
children:
  - {name: Icon, Image: icon_gift}
  - {name: Picture, active: false, Image: icon_gift, WebImage: {defaultImage: icon_gift}}
  - {name: Title, Label: untouched}
  - {name: Qty, Label: untouched}
)")
                  ->getComponent<MessagesRewardsController>();
        auto cash = makeRef<RewardItem>();
        cash->premium = 12345;
        // Planted after boot, since it goes into the game data that booting has loaded.
        cachedGameData()->rewards["reward.test.cash"] = cash;
    }

    std::string text(std::string_view name) const {
        return row->node()->findDescendant(name)->getComponent<Label>()->text();
    }

    // The id and type are independent: a test may pair any type with any reward, or with an id
    // that has no definition.
    static Ref<MessageItem> rewardMessage(RewardMessageItem::RewardType type, std::string rewardId,
                                          std::string header = {}) {
        auto message = makeRef<RewardMessageItem>();
        message->id = "message-1";
        message->rewardType = type;
        message->rewardId = std::move(rewardId);
        message->header = std::move(header);
        return message;
    }

    Handle<MessagesRewardsController> row;
};

TEST_F(RewardRow, EachKindOfRewardNamesItselfAndItsAmount) {
    using enum RewardMessageItem::RewardType;
    // Here "untouched" means the row must not write the label, while an empty string means it must
    // clear it.
    struct Case {
        std::string name;
        Ref<MessageItem> message;
        std::string title, quantity;
    };
    auto nothing = makeRef<AdminRewardGrant>();
    nothing->grantTime = TimeUtil::now();
    nothing->rewardItem = makeRef<RewardItem>();
    auto referral = makeRef<SentReferralRewardGrant>();
    referral->grantTime = TimeUtil::now();
    // 12345 of cash is cut to "12.3K". The bag is given the cash reward too, yet its amount must
    // stay untouched.
    const Case cases[] = {
        {"cash in the short form", rewardMessage(premium, "reward.test.cash"), translate("base.cash"), "12.3K"},
        {"a bag without a header", rewardMessage(mysteryBag, "reward.test.cash"), translate("mystery.box"),
         "untouched"},
        // The definition is unknown: the amount stays empty rather than reading what is not there.
        {"coins of an unknown reward", rewardMessage(coins, "reward.nowhere"), translate("base.coins"), ""},
        {"an operator's grant of nothing", makeRef<AdminRewardMessageItem>(nothing), "untouched", "untouched"},
        {"a sent referral", makeRef<SentReferralRewardMessageItem>(referral), translate("friends.reward-header"), "1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The row is reused for all cases, so both labels are reset; otherwise a text from the
        // case before could pass for a new one.
        row->node()->findDescendant("Title")->getComponent<Label>()->setText("untouched");
        row->node()->findDescendant("Qty")->getComponent<Label>()->setText("untouched");
        row->SetData(each.message);
        EXPECT_EQ(text("Title"), each.title);
        EXPECT_EQ(text("Qty"), each.quantity);
    }
}

TEST_F(RewardRow, AReferralBonusThatGrantsNothingRevealsNothing) {
    // A grant whose claim brings no items back.
    host->setPlayerValue("rewards.rewardsToClaim",
                         server::Json::Array{{{"grantId", 4242},
                                              {"reason", "sentReferralBonus"},
                                              {"grantTime", "2025-06-02T12:00:00Z"},
                                              {"rewardDefn", {{"rewardItems", server::Json::array()}}}}});
    auto grant = makeRef<SentReferralRewardGrant>();
    // Must equal the id planted on the host, or the claim would not concern that grant.
    grant->grantId = 4242;
    grant->grantTime = TimeUtil::now();
    row->SetData(makeRef<SentReferralRewardMessageItem>(grant));
    row->onPress();
    // The press opens a dialog, and the claim goes on once its button has been clicked.
    ASSERT_TRUE(runUntil([] { return bool(findComponent<GenericButtonController>()); }));
    const auto button = findComponent<GenericButtonController>();
    findComponent<UISceneGenericModalController>()->HandleOnButtonClicked(button);
    // The host's list becoming empty shows that the claim went through, which the checks below
    // need to mean anything.
    ASSERT_TRUE(runUntil([this] { return host->playerValue("rewards.rewardsToClaim").items().empty(); }));
    // Leaves time for a reveal to open, since its absence right after the claim would prove
    // little.
    runSeconds(2);
    EXPECT_FALSE(Scenes::find("ui_modal_store_item_received"));
    EXPECT_FALSE(Scenes::find("ui_tackleBox"));
    EXPECT_TRUE(StartupManager::gameReady());
}

} // namespace
} // namespace tidelark
