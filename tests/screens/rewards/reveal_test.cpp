/*
 * Covers the widgets and screens that show, reveal and claim rewards: tiles, case items, the
 * case-opening screen, the bag slots and the speed-up modal. Tests build reward descriptions or
 * bag entries by hand, hand them to a controller and read the result from named child nodes. The
 * later tests also follow input locks and the user's wallet and bag list, which the booted game
 * shares between its screens.
 */
#include "connection/connection_events.h"
#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/menu/boxes/h2h_mystery_box_controller.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/rewards/reveal/mystery_reward_controller.h"
#include "screens/rewards/reveal/ui_open_pack_controller.h"
#include "screens/rewards/slots/ui_speed_up_box_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

using enum RewardTypes;

class RewardScreens : public BootedGame {
protected:
    void SetUp() override { boot(); }

    // The tag and the data are set separately, so a helper has to fill in both: the tag tells what
    // the reward is, the field holds how much.
    static Ref<UIRewardDescription> lures(const std::string& fishId, int amount) {
        const auto reward = UIRewardDescription::tagged(FISH);
        reward->fish = {{fishId, amount}};
        return reward;
    }
    static Ref<UIRewardDescription> coins(int amount) {
        const auto reward = UIRewardDescription::tagged(VIRTUAL);
        reward->virtualCoins = amount;
        return reward;
    }
    /// As the server's news of the wallet would.
    void gainCoins(int64_t coins) {
        const auto wallet = loggedInUser()->wallet->shallowCopy();
        wallet->virtualCoins += coins;
        as<UserServiceExtApi>(getService<UserServiceApi>())->handleWalletSidebandData(wallet);
    }
    static Handle<Node> find(const Handle<Node>& root, std::string_view name) { return root->findDescendant(name); }
    /// The slots work for the menu around them.
    static Handle<H2HMysteryBoxController> bagSlot() {
        const auto menu = Node::create("Menu")->addComponent<UIMainMenuController>();
        return find(instantiateYaml("use: menu_box_slots", menu->node()), "Slot1")
            ->getComponent<H2HMysteryBoxController>();
    }
};

// One tile is given three rewards in turn, and after each one the parts used by the previous
// reward must be off again.
TEST_F(RewardScreens, AReusedTileForgetsTheLureAndTheLocationOfTheRewardBefore) {
    const auto tile = instantiateYaml("use: reward_tile")->getComponent<RewardItemController>();
    const auto picture = find(tile->node(), "Picture")->getComponent<Image>();
    const auto lure = find(tile->node(), "Lure");
    const auto location = find(tile->node(), "LocationTag");
    const auto amount = [&] { return find(tile->node(), "Amount")->getComponentInChildren<Label>()->text(); };

    tile->setData(lures("fish_1_2", 3));
    EXPECT_TRUE(lure->activeSelf());
    // The lure button and the plain picture take turns: with a known fish the picture is disabled,
    // with a pack it comes back.
    EXPECT_FALSE(picture->enabled());
    EXPECT_EQ(amount(), "3");

    const auto pack = UIRewardDescription::tagged(LURE_PACKS);
    pack->lurePacks.push_back({.location = getService<FishServiceApi>()->getFishingLocationConfig("location_1"),
                               .totalLures = 8,
                               .fishPackId = "lures.bronze"});
    tile->setData(pack);
    EXPECT_FALSE(lure->activeSelf());
    EXPECT_TRUE(picture->enabled());
    EXPECT_TRUE(location->activeSelf());
    EXPECT_EQ(find(location, "Place")->getComponent<Label>()->text(), "Heron Lake");

    const auto bought = coins(5000);
    // The tile shows the amount times the multiplier in short form: 5000 * 3 = 15000, shown as
    // "15K".
    bought->multiplier = 3;
    tile->setData(bought);
    EXPECT_FALSE(location->activeSelf());
    EXPECT_EQ(amount(), "15K");
}

// An id missing from the client's game data must still give a usable tile, with the plain picture
// and the amount in place of the lure button. The case item follows the same rule and falls back
// to the name "Lures".
TEST_F(RewardScreens, LuresOfAFishTheGameDataLacksShowWithoutTheLureButton) {
    const auto tile = instantiateYaml("use: reward_tile")->getComponent<RewardItemController>();
    tile->setData(lures("fish_from_a_newer_server", 3));
    EXPECT_FALSE(find(tile->node(), "Lure")->activeSelf());
    EXPECT_TRUE(find(tile->node(), "Picture")->getComponent<Image>()->enabled());
    EXPECT_EQ(find(tile->node(), "Amount")->getComponentInChildren<Label>()->text(), "3");

    const auto caseTile = instantiateYaml("use: case_item")->getComponent<MysteryRewardController>();
    caseTile->setData(lures("fish_from_a_newer_server", 3));
    EXPECT_FALSE(find(caseTile->node(), "Lure")->activeSelf());
    EXPECT_TRUE(find(caseTile->node(), "Picture")->activeSelf());
    EXPECT_EQ(find(caseTile->node(), "Name")->getComponent<Label>()->text(), "Lures");
    // The same case item then gets a known fish, which shows that the fallback is not sticky.
    caseTile->setData(MysteryRewardController::Item{FishRewardPack{.fishId = "fish_1_2"}});
    EXPECT_TRUE(find(caseTile->node(), "Lure")->activeSelf());
}

TEST_F(RewardScreens, ATileExplainsCashButNotCoinsThatComeFirst) {
    const auto tile =
        instantiateYaml("use: reward_tile\nwith: {explained: true}")->getComponent<RewardItemController>();
    const auto tip = find(tile->node(), "Tip");
    const auto cash = UIRewardDescription::tagged(PREMIUM);
    cash->premium = 5;
    // Order matters: cash is the first tag and coins the second, so the tile explains cash
    // although it also holds coins.
    cash->rewardTypes.push_back(VIRTUAL);
    cash->virtualCoins = 100;
    tile->setData(cash);
    tile->onTooltip();
    EXPECT_EQ(find(tip, "Title")->getComponent<Label>()->text(), "Cash");

    // Emptied so that a title left over from the cash tile cannot be mistaken for a new one.
    find(tip, "Title")->getComponent<Label>()->setText("");
    tile->setData(coins(5));
    tile->onTooltip();
    EXPECT_EQ(find(tip, "Title")->getComponent<Label>()->text(), "");
}

TEST_F(RewardScreens, ACaseClaimWhoseCoinsAreOvertakenStillEnds) {
    const auto reward = lures("fish_1_2", 3);
    reward->rewardTypes.push_back(VIRTUAL);
    reward->virtualCoins = 40;
    // The preview holds the bronze pack that the lures came from, while the 40 coins stay a loose
    // reward beside it.
    reward->previewDescription = makeRef<UIRewardDescription>();
    reward->previewDescription->lurePacks.push_back({.totalLures = 1, .fishPackId = "lures.bronze"});
    const auto data = makeRef<UIOpenPackController::OpenPackUIData>();
    data->rewardDescriptions = {reward};

    const auto screen = await(SceneUtils::LoadSceneAsyncAndShow<UIOpenPackController>("ui_tackleBox", data));
    ASSERT_TRUE(screen);
    // The screen may only be skipped and claimed once its overview items exist.
    ASSERT_TRUE(runUntil([&] { return bool(find(screen->node(), "OverviewItem")); }));
    screen->OnSkip();
    // The wallet gains the same 40 coins that the reward shows, ahead of the claim.
    gainCoins(40);
    screen->OnClaim().done();
    runFrames(4);
    // Proves that the claim is waiting on the currency effect; without it the next step would have
    // nothing to overtake.
    ASSERT_TRUE(InputLockManager::instance()->hasLock("CURRENCY_LOCK"));

    // A newer update of the counter cancels the tile's flight.
    UIHeaderNavController::getInstance()->RefreshCurrencyInstant().done();
    // The screen going away is the sign that the claim ended, and the lock must not outlive it.
    EXPECT_TRUE(runUntil([&] { return !screen; }));
    EXPECT_FALSE(InputLockManager::instance()->hasLock("CURRENCY_LOCK"));
}

TEST_F(RewardScreens, ALockedSlotSaysHowLongItsBagTakes) {
    const auto slot = bagSlot();
    // One day and three days cover the singular and the plural wording.
    for (const auto& [days, shown] : {std::pair(1, "1 day"), {3, "3 days"}}) {
        slot->userEntry = makeRef<MysteryBoxEntry>(MysteryBoxEntry{.locked = true, .durationToOpen = {.days = days}});
        slot->refreshState();
        EXPECT_EQ(find(slot->node(), "Duration")->getComponentInChildren<Label>()->text(), shown);
    }
}

TEST_F(RewardScreens, ASlotWhoseOpenCommandFailsLetsGoOfItsLock) {
    const auto slot = bagSlot();
    // An opening time one minute in the past makes the slot READY, which the press below depends
    // on.
    slot->userEntry = makeRef<MysteryBoxEntry>(MysteryBoxEntry{.openTime = TimeUtil::now() - Duration::fromMinutes(1)});
    slot->refreshState();
    ASSERT_EQ(slot->getCurrentState(), H2HMysteryBoxController::MysteryBoxSlotState::READY);

    // The game's answer to a failed command lifts every lock; without it, only the slot can lift its own.
    eventHub().unsubscribe<ServiceExceptionEvent>(FatalMessageManager::instance());
    host->faults().failCommands["ClaimMysteryBoxRewardCommand"] = "SERVICE_ERROR";
    const auto locks = InputLockManager::instance();
    slot->onButtonPress();
    EXPECT_TRUE(locks->hasLock("MYSTERY_BOX_SLOT_INPUT_LOCK"));
    // The lock is taken within the press itself, but the failure comes back later, so time has to
    // pass before the release is checked.
    runSeconds(2);
    EXPECT_FALSE(locks->hasLock("MYSTERY_BOX_SLOT_INPUT_LOCK"));
    // Shows that the manager took no part, so the slot lifted the lock itself.
    EXPECT_FALSE(FatalMessageManager::instance()->busy);
}

TEST_F(RewardScreens, ABagWhoseTimerHasRunOutOffersItsClaim) {
    const auto boxes = loggedInUser()->mysteryBoxUserData;
    // The claim must be offered both when the bag is alone and when a second bag in slot 1 still
    // has five minutes to run.
    for (const bool otherRunning : {false, true}) {
        // The boxes belong to the logged-in user and last through both passes, so the first bag is
        // cleared out.
        boxes->entries.clear();
        const auto bag = makeRef<MysteryBoxEntry>(
            MysteryBoxEntry{.openTime = TimeUtil::now() - Duration::fromMinutes(1), .slotIndex = 0, .lures = true});
        boxes->entries.push_back(bag);
        if (otherRunning)
            boxes->entries.push_back(makeRef<MysteryBoxEntry>(
                MysteryBoxEntry{.openTime = TimeUtil::now() + Duration::fromMinutes(5), .slotIndex = 1}));

        const auto setup = makeRef<UISpeedUpBoxController::SetupData>(bag);
        const auto modal =
            await(SceneUtils::LoadSceneAsyncAndShow<UISpeedUpBoxController>("ui_modal_speedUpBox", setup));
        ASSERT_TRUE(modal);
        runFrames(2);
        EXPECT_TRUE(find(modal->node(), "ClaimBag")->activeInHierarchy()) << otherRunning;
        modal->Dismiss();
        // Waits for the modal to be gone, so that the second pass does not find the first one's
        // screen.
        ASSERT_TRUE(runUntil([&] { return !modal; }));
    }
}

} // namespace
} // namespace tidelark
