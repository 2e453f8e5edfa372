/*
 * Binds one season reward row to a table of stage states and checks which claims, check marks,
 * locks and tiles it shows. The setup creates the row from its template in a booted game, and the
 * test gives that same row a new view model for each case.
 */
#include "screens/store/season/season_reward_rows.h"
#include "services/player/rewards/reward_item.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

class SeasonRows : public BootedGame {
protected:
    void SetUp() override {
        boot();
        row = instantiateYaml("use: season_reward_row")->getComponent<SeasonRewardItemController>();
    }

    static Ref<RewardItem> reward(int coins) {
        auto item = makeRef<RewardItem>();
        item->virtualCoins = coins;
        return item;
    }

    /// "Cell/Part".
    bool shown(std::string_view path) const {
        const auto slash = path.find('/');
        // The path is cut at its first slash, and the part is searched inside its cell because
        // both cells have parts of the same name. The part's own flag is read, whatever its
        // parents show.
        return row->node()->findDescendant(path.substr(0, slash))->findDescendant(path.substr(slash + 1))->activeSelf();
    }

    Handle<SeasonRewardItemController> row;
};

// The cases fill this by position, so the order of the fields is part of the table: a name, five
// flags, the coins, then six expected results.
struct RowCase {
    std::string name;
    bool current, unlocked, collectedStandard, collectedPremium, pass;
    int standardCoins;
    // What the row shows.
    bool freeClaim, freeDone, premiumClaim, premiumDone, premiumLock, freeTile;
};

TEST_F(SeasonRows, EachStateOfAStageShowsItsClaimsChecksAndLocks) {
    // With the stage unlocked, the free reward taken and the pass owned, the free cell shows its
    // check and the premium cell its claim. Without the pass the premium cell shows the lock
    // instead. A free reward of 0 coins counts as done without being collected and has no tile. A
    // current stage offers no claim yet.
    const RowCase cases[] = {
        {"collected, no pass", false, true, true, false, false, 100, false, true, false, false, true, true},
        {"collected, with the pass", false, true, true, false, true, 100, false, true, true, false, false, true},
        {"an empty free reward", false, true, false, false, false, 0, false, true, false, false, true, false},
        {"current, with the pass", true, false, false, false, true, 100, false, false, false, false, false, true},
        {"locked, no pass", false, false, false, false, false, 100, false, false, false, false, true, true},
        {"both claimed", false, true, true, true, true, 100, false, true, false, true, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto model = makeRef<SeasonRewardItemViewModel>();
        model->isCurrentStage = each.current;
        model->seasonId = "sunrise_***_0";
        model->stageItem =
            makeRef<SeasonStage>(SeasonStage{each.unlocked, each.collectedStandard, each.collectedPremium, 3});
        model->canCollectPremiumRewards = each.pass;
        model->standardRewardItem = reward(each.standardCoins);
        model->premiumRewardItem = reward(500);
        // The row is reused without a reset, so setData has to hide what the previous case left
        // visible as well as show what is new.
        row->setData(model);
        EXPECT_EQ(shown("Free/Claim"), each.freeClaim);
        EXPECT_EQ(shown("Free/Done"), each.freeDone);
        EXPECT_EQ(shown("Premium/Claim"), each.premiumClaim);
        EXPECT_EQ(shown("Premium/Done"), each.premiumDone);
        EXPECT_EQ(shown("Premium/Lock"), each.premiumLock);
        EXPECT_EQ(shown("Free/Tile"), each.freeTile);
    }
}

} // namespace
} // namespace tidelark
