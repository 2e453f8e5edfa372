/*
 * Checks the pictures of packs, the prompt for a rating and the handling of links. The pictures
 * need no game, while the other tests boot one and change its cached settings or look at the
 * phone's calls.
 */
#include "app/navigation/game_ui_utils.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "platform/phone/link_opener.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/save_client_settings.h"
#include "social/links/deep_linking_service.h"
#include "tests/app/booted_game.h"

namespace tidelark {
namespace {

// The picture is the id without "pack.", its dot turned into an underscore. Lure pack 3 has a name
// of its own. A rod pack shows a number if a single entry has a count above zero: {1: 0, 3: 2}
// gives rods_3, while two such entries fall back to the tier. An id without the prefix gives an
// empty path.
TEST(CasePictures, FollowThePacksId) {
    const std::pair<std::string, std::string> cases[] = {
        {GameUIUtils::getResourcePathForBoost("pack.boosts.gold"), "boosts_gold"},
        {GameUIUtils::getResourcePathForLurePack("pack.lures.silver"), "lures_silver"},
        {GameUIUtils::getResourcePathForLurePack("pack.lures.3"), "lures_giant"},
        {GameUIUtils::getResourcePathForRodPack("pack.rods.gold", {{1, 0}, {3, 2}}), "rods_3"},
        {GameUIUtils::getResourcePathForRodPack("pack.rods.gold", {{1, 1}, {3, 2}}), "rods_gold"},
    };
    for (const auto& [path, picture] : cases) EXPECT_EQ(path, "Images/TackleBoxes/ui_tackleBox_" + picture);
    EXPECT_EQ(GameUIUtils::getResourcePathForBoost("gold"), "");
}

class Prompts : public BootedGame {
protected:
    void SetUp() override { boot(); }
};

TEST_F(Prompts, RateUsNeedsAUsableThresholdAndCoolsDown) {
    auto& settings = cachedGameData()->settings;
    // A threshold that is not a number stops the prompt, and no cooldown is started.
    settings["rateUsMinFishCaughtRequired"] = "many";
    EXPECT_TRUE(GameUIUtils::showRateUsModalIfAllowed().isResolved());
    EXPECT_FALSE(clientSettings().rateUsCooldown);

    settings["rateUsMinFishCaughtRequired"] = "0";
    // An unreadable cooldown does not stop the prompt; 24 hours are used instead. The call after
    // it falls within that time and resolves without asking.
    settings["rateUsCooldownInHours"] = "soon";
    GameUIUtils::showRateUsModalIfAllowed();
    EXPECT_NEAR((clientSettings().rateUsCooldown.value() - TimeUtil::now()).totalHours(), 24, 0.01);
    EXPECT_TRUE(GameUIUtils::showRateUsModalIfAllowed().isResolved());
}

TEST_F(Prompts, LinksGoToTheBrowserOrIntoTheGame) {
    EXPECT_EQ(GameUIUtils::loadHyperlink("").error().message(), "Link is null or empty.");

    EXPECT_TRUE(GameUIUtils::loadHyperlink("HTTPS://example.com/News").isResolved());
    // The scheme is recognized in capitals too, and the link is passed on unchanged.
    EXPECT_EQ(currentPhone().callsOf("LinkOpener.open").at(0).at(0), "HTTPS://example.com/News");

    // Links without a web address are handled inside the game. Three frames later the pending deep
    // link is at level 1 for the main menu and at 0 for the rewards.
    for (const auto& [link, levelAfterwards] : {std::pair("mainmenu", 1), std::pair("rewards", 0)}) {
        EXPECT_TRUE(GameUIUtils::loadHyperlink(link).isResolved());
        runFrames(3);
        EXPECT_EQ(getService<DeepLinkingServiceApi>()->getDeepLinkDescription()->level, levelAfterwards) << link;
    }
}

} // namespace
} // namespace tidelark
