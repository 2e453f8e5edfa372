/*
 * Drives the progressive ads screen against a booted game whose server values the test can change.
 * The setup installs an ad provider the test controls and then opens the screen. Tests write the
 * player's track on the host and wait until the six nodes show the expected states, or press a
 * node while no video is available and check the dialog, the input lock and the player's place.
 */
#include "analytics/ads/advertising_service.h"
#include "analytics/ads/advertising_service_dummy_provider.h"
#include "core/localization/translate.h"
#include "engine/text/label.h"
#include "screens/store/ads/free_reward_item.h"
#include "screens/store/ads/ui_progressive_ads_controller.h"
#include "tests/app/booted_game.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

constexpr std::string_view TRACK = "watchAndEarn.progressiveRewards.currentRewardTrack";

/// A provider that the test can switch off.
struct OwnProvider final : IAdvertisingServiceSetupData {
    AdvertisingServiceProviderApi& provider() const override { return *dummy; }
    Ref<AdvertisingServiceDummyProvider> dummy = makeRef<AdvertisingServiceDummyProvider>();
};

class ProgressiveAds : public BootedGame {
protected:
    void SetUp() override {
        boot();
        // The fixture keeps the provider so that a test can change its answer later, while the
        // screen is open. It is installed before the screen loads, so the screen meets it from the
        // start.
        ads = makeRef<OwnProvider>();
        getService<AdvertisingServiceApi>()->setSetupData(ads);
        screen = await(SceneUtils::LoadSceneAsyncAndShow<UIProgressiveAdsController>("ui_modalMenu_progressiveAds"));
        ASSERT_TRUE(screen);
    }

    Handle<Node> node(int number) const {
        return screen->node()->findDescendant("Track")->findDescendant(fmt::format("Node{}", number));
    }

    /// Per node from the first: '-' hidden, 'w' watchable, 'd' watched, 'l' locked.
    std::string states() const {
        std::string shown;
        for (int number = 1; number <= 6; ++number) {
            const auto each = node(number);
            // Looks at the part's own flag. Whether the whole node is hidden is asked first,
            // because a hidden node may still have active parts.
            const auto visible = [&](std::string_view part) { return each->findDescendant(part)->activeSelf(); };
            if (!each->activeSelf()) shown += '-';
            else if (visible("Watch")) shown += 'w';
            else if (visible("Done")) shown += 'd';
            else if (visible("Lock")) shown += 'l';
            else shown += '?';
        }
        return shown;
    }

    void setTrack(std::string_view member, const server::Json& value) {
        host->setPlayerValue(std::string(TRACK) + "." + std::string(member), value);
    }

    [[nodiscard]] bool dialogSays(const std::string& key) {
        // The dialog opens some frames after the press, so this polls until one exists and its
        // message is the translation of the key.
        return runUntil([&] {
            const auto shown = findComponent<UISceneGenericModalController>();
            return shown && shown->node()->findDescendant("Message")->getComponent<Label>()->text() == translate(key);
        });
    }

    Ref<OwnProvider> ads;
    Handle<UIProgressiveAdsController> screen;
};

TEST_F(ProgressiveAds, TheNodesFollowThePlayersPlaceOnTheTrack) {
    struct Case {
        std::string_view track;
        int next;
        std::string_view states;
    };
    // The day's track has four rewards: they take the first place and the last three.
    for (const auto& [track, next, expected] : std::vector<Case>{
             {"ads.track.short", 0, "w--lll"},
             {"ads.track.short", 2, "d--dwl"},
             {"ads.track.short", 4, "d--ddd"},
             {"ads.track.long", 1, "dwllll"},
             {"ads.track.unknown", 0, "------"},
         }) {
        // One screen serves all the cases, so every case also checks that the nodes drop what the
        // case before left on them. For the short track at 2, the rewards sit on nodes 1, 4, 5 and
        // 6: the first two are watched, the third can be watched and the fourth is locked, which
        // reads "d--dwl".
        SCOPED_TRACE(fmt::format("{} at {}", track, next));
        setTrack("id", server::Json(std::string(track)));
        setTrack("nextToClaimIndex", server::Json(std::int64_t(next)));
        EXPECT_TRUE(runUntil([&] { return states() == expected; }, 3)) << states();
    }
    // The last case left every node hidden, and the component is fetched in that state. Waiting
    // for node 6 to become active makes sure the short track has arrived before its place in the
    // track is asked.
    const auto last = node(6)->getComponent<FreeRewardItem>();
    setTrack("id", server::Json("ads.track.short"));
    ASSERT_TRUE(runUntil([&] { return node(6)->activeSelf(); }, 3));
    EXPECT_TRUE(last->isLastInTrack());
    EXPECT_FALSE(node(5)->getComponent<FreeRewardItem>()->isLastInTrack());
}

TEST_F(ProgressiveAds, WithoutATrackNothingIsShownAndTheTimerSaysSo) {
    // The server starts the day's track again at the client's next command, which comes sooner or later after the
    // boot depending on what the boot had to prepare; held, the player stays without one.
    host->faults().holdUpkeep = true;
    // An empty object takes away the whole current track, not just its id.
    host->setPlayerValue("watchAndEarn.progressiveRewards", server::Json::object());
    EXPECT_TRUE(runUntil([&] { return states() == "------"; }, 3)) << states();
    const auto timer = screen->node()->findDescendant("Reset")->findDescendant("Time")->getComponent<Label>();
    EXPECT_TRUE(runUntil([&] { return timer->text() == "---"; }, 3)) << timer->text();
}

TEST_F(ProgressiveAds, WhenNoVideoIsThereTheNodeSaysSoAndHoldsNothing) {
    const auto first = node(1)->getComponent<FreeRewardItem>();
    // Gone since the screen asked: the press finds out.
    ads->dummy->setAdsAvailable(false);
    first->onWatchBtn();
    EXPECT_TRUE(dialogSays("freeRewards.ad-section.not-ready"));
    // The press may take the input lock while it asks for a video. A refusal has to give it back,
    // or the player could not press anything afterwards.
    EXPECT_TRUE(runUntil([] { return !InputLockManager::instance()->isLocked(); }));
    EXPECT_FALSE(first->isWatching());
    findComponent<UISceneGenericModalController>()->HandleCloseClicked();

    // The screen heard of it, so the next press needs no question.
    ASSERT_TRUE(runUntil([&] { return !findComponent<UISceneGenericModalController>(); }));
    first->onWatchBtn();
    EXPECT_TRUE(dialogSays("freeRewards.ad-section.not-ready"));
    // Checked at once, without waiting, since this press should not hold the lock while its dialog
    // is up.
    EXPECT_FALSE(InputLockManager::instance()->isLocked());
    // Neither press may count as a watched video, so the player's place on the server is still the
    // first.
    EXPECT_EQ(host->playerValue(std::string(TRACK) + ".nextToClaimIndex"), server::Json(std::int64_t(0)));
}

} // namespace
} // namespace tidelark
