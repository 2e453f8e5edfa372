// The adventure results and leaderboard screens: set-up that cannot be held up by a missing picture, the table of
// places, and how a row reads its rank and points.
#include "engine/text/label.h"
#include "screens/competition/adventures/adventure_placement_table.h"
#include "screens/competition/adventures/adventures_leaderboard_list_controller.h"
#include "screens/competition/adventures/adventures_processor.h"
#include "screens/competition/adventures/ui_event_results_controller.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

class AdventureResults : public BootedGame {
protected:
    void SetUp() override { boot(); }

    /// Ended, with no group, nothing left to claim and no pictures at all.
    static Ref<AdventureLeaderboardSetupData> bareAdventure() {
        // The picture fields and the group entry stay unset on purpose: a set-up that waited for
        // either would hang here.
        auto setup = makeRef<AdventureLeaderboardSetupData>();
        setup->adventure = makeRef<UserAdventure>();
        setup->adventure->id = "bare";
        setup->adventure->config = makeRef<AdventureConfig>();
        setup->adventure->config->eventName = "bare.name";
        return setup;
    }
};

TEST_F(AdventureResults, WithoutPicturesOrGroupTheScreenStillSetsUpAndLeavesWhenNothingIsOwed) {
    // The show dismisses it at once, and the scene goes with it.
    await(SceneUtils::LoadSceneAsyncAndShow<UIEventResultsController>("ui_modalMenu_event_autoClaim", bareAdventure()));
    // The controller being gone is the sign that the screen dismissed itself. The check for errors
    // after it makes sure that the missing pictures were not reported as failures on the way.
    EXPECT_TRUE(runUntil([] { return !findComponent<UIEventResultsController>(); }));
    EXPECT_TRUE(takeErrors().empty());
}

// The place is the last rank a row pays, so it must not be 0, which would also divide by zero.
// Coins fall with it: place 3 pays 1000 / 3 = 333.
Ref<AdventureGroupRewardDefn> place(int number) {
    auto row = makeRef<AdventureGroupRewardDefn>();
    row->place = number;
    row->coins = 1000 / number;
    return row;
}

TEST(AdventurePlacementTable, RanksRunToTheFewerOfPlayersAndPlacesAndTakeTheFirstRowThatCovers) {
    const AdventureGroupRewards table{place(1), place(3), place(10), place(50)};
    struct Case {
        std::size_t players, rows;
    };
    // Ten players need ten rows although the table reaches 50; 200 players are cut off at 50, the
    // table's last place; no players give no rows.
    for (const auto [players, rows] : {Case{10, 10}, Case{200, 50}, Case{0, 0}})
        EXPECT_EQ(placementRewardRows(table, players).size(), rows) << players;

    const auto rows = placementRewardRows(table, 10);
    EXPECT_TRUE(rows.back()->isLastRank);
    EXPECT_FALSE(rows[8]->isLastRank);
    // Rank 1 has a row of its own, ranks 2 and 3 fall under the row for 3, and ranks 4 to 10 under
    // the row for 10. The row for 50 is not needed with ten players.
    const std::vector<int> expected{1, 3, 3, 10, 10, 10, 10, 10, 10, 10};
    for (std::size_t rank = 0; rank < rows.size(); ++rank) {
        EXPECT_EQ(rows[rank]->rank, int(rank) + 1);
        EXPECT_EQ(rows[rank]->adventureReward->place, expected[rank]) << rank + 1;
    }
    // With an empty table there is no last place to read, and the ten players get no rows.
    EXPECT_TRUE(placementRewardRows({}, 10).empty());
}

TEST_F(AdventureResults, ARowReadsItsRankAsAnOrdinalAndItsPointsWithSeparators) {
    const auto row = instantiateYaml("use: adventure_leaderboard_row")->getComponent<UIWidgetAdventureLeaderboardRow>();
    const auto label = [&](std::string_view name) {
        return row->node()->findDescendant(name)->getComponent<Label>()->text();
    };
    struct Case {
        int rankIndex;
        const char* rank;
    };
    // The index counts from zero and the label from one, so index 21 reads "22nd". Ranks 11 to 13
    // take "th" despite their last digit. One row is bound again for each case, so its texts must
    // be replaced.
    for (const auto [rankIndex, rank] :
         {Case{0, "1st"}, Case{10, "11th"}, Case{11, "12th"}, Case{12, "13th"}, Case{21, "22nd"}}) {
        auto model = makeRef<AdventureLeaderboardRowModel>("adventure_leaderboard_row");
        model->Data = makeRef<AdventureLeaderboard::Entry>();
        model->Data->userId = "bot:adventure:test.1";
        model->Data->rankIndex = rankIndex;
        model->Data->points = 1250;
        row->SetData(model);
        EXPECT_EQ(label("Rank"), rank);
        EXPECT_EQ(label("Score"), "1,250 pts");
    }
}

} // namespace
} // namespace tidelark
