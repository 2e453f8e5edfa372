/*
 * Feeds hand-built adventures to the widgets of the adventure page and reads back what their nodes
 * show. A test takes the page made in SetUp, or a page of its own, hands data to one widget and
 * looks at nodes through slash-separated paths. Track, prize and goal widgets are checked straight
 * after the call, while binding a whole page starts work that is waited for by running the game.
 * The late-answer test also prepares the server's world, because its rank has to travel back with
 * a delay. The list helper at the end is tested without a page.
 */
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/content/resources.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/competition/adventures/event_goals.h"
#include "screens/competition/adventures/event_reward_track.h"
#include "screens/competition/adventures/events_ui_view_controller.h"
#include "screens/competition/adventures/scene_node_utils.h"
#include "screens/competition/adventures/ui_widget_event_page.h"
#include "server/world.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/bel_toggle.h"

namespace tidelark {
namespace {

class AdventurePage : public BootedGame {
protected:
    void SetUp() override {
        boot();
        page = instantiateYaml("use: adventure_page");
    }

    // Walks the path one name at a time, each searched for below the node found before it. Levels
    // in between may be left out: "Tier1/Done" and "Track/Tier4" both start from the page.
    Handle<Node> find(std::string_view path) const {
        Handle<Node> node = page;
        // For "Tier1/Done" the first pass takes "Tier1" and moves start to 6; the second finds no
        // slash, takes "Done" up to 10 and moves start to 11, past the size, which ends the loop.
        for (std::size_t start = 0; start <= path.size();) {
            const auto slash = std::min(path.find('/', start), path.size());
            node = node->findDescendant(path.substr(start, slash - start));
            // A missing name gives an empty handle. The helpers below use the result unchecked, so
            // their paths must name nodes that exist, hidden ones included.
            if (!node) return {};
            start = slash + 1;
        }
        return node;
    }
    bool shown(std::string_view path) const { return find(path)->activeSelf(); }
    std::string text(std::string_view path) const { return find(path)->getComponentInChildren<Label>()->text(); }
    // Takes the tier's index from zero while the nodes count from one: toggled(1) reads
    // Track/Tier2.
    bool toggled(int tier) const {
        return find("Track/Tier" + std::to_string(tier + 1))->getComponent<BelToggle>()->isOn();
    }
    float bar(std::string_view path) const { return find(path)->getComponent<BelSlider>()->value(); }

    /// Tiers at these points, each paying the adventure's first reward, and one goal of one category.
    static Ref<UserAdventure> adventure(std::vector<int> tiers, int points, std::vector<int> claimed) {
        auto config = makeRef<AdventureConfig>();
        config->id = "river_run";
        // On by default, so the prize container offers its board; a test that needs an adventure
        // without one clears the flag afterwards.
        config->hasLeaderboard = true;
        for (const int threshold : tiers)
            config->rewards.push_back(makeRef<AdventureConfig::RewardUnlockInfo>(AdventureConfig::RewardUnlockInfo{
                "reward.adventure.riverRun.1", threshold, "ui_tackleBox_lures_bronze"}));
        auto user = makeRef<UserAdventure>();
        user->points = points;
        // Indexes into the rewards above, from zero: {0} marks the tier with the lowest threshold
        // as claimed.
        user->claimedRewardIndexes = std::move(claimed);
        // Gives the user adventure its config, which tests reach later as user->config. Each call
        // builds a new config, so changing the id or a flag on one adventure leaves the others as
        // they were.
        user->link(config);
        return user;
    }

    template <class T>
    Handle<T> widget(std::string_view path) const {
        return find(path)->getComponent<T>();
    }

    Handle<Node> page;
};

TEST_F(AdventurePage, TheTrackShowsEachTierAndTheContainerTheFirstTierLeftToClaim) {
    // 300 points pass 100 and 250 but not 500. The first tier is claimed already, so the second is
    // the one left to claim: it glows and is toggled on.
    const auto user = adventure({100, 250, 500}, 300, {0});
    widget<EventRewardTrackContainerUIWidget>("Track")->SetData(user);
    const auto prizes = widget<EventRewardContainerUIWidget>("Prizes");
    prizes->SetData(user, {noOwner, [](Ref<UserAdventure>) {}}, {noOwner, [](Ref<UserAdventure>) {}});

    EXPECT_TRUE(shown("Tier1/Done"));
    EXPECT_TRUE(shown("Tier2/Glow"));
    EXPECT_FALSE(shown("Tier3/Glow"));
    EXPECT_FALSE(shown("Tier3/Done"));
    EXPECT_FALSE(shown("Track/Tier4"));
    // From one threshold to the next: the passed tier shows full, the next one part of the way.
    EXPECT_FLOAT_EQ(bar("Tier2/Bar"), 250);
    // The slider's value is in points and not a fraction. Between 250 and 500, a value of 300 is
    // 50 points out of 250, a fifth of the way.
    EXPECT_FLOAT_EQ(bar("Tier3/Bar"), 300);
    EXPECT_TRUE(toggled(1));
    EXPECT_FALSE(toggled(2));
    EXPECT_EQ(text("Score/Numbers/Now"), "300");
    // The maximum is the last tier's threshold, not the next one to reach.
    EXPECT_EQ(text("Score/Numbers/Max"), "500");
    EXPECT_TRUE(shown("Prizes/Claim"));
    EXPECT_TRUE(shown("Prizes/Board"));
    EXPECT_TRUE(shown("Prizes/Rewards/Tile1"));
    EXPECT_FALSE(shown("Prizes/Rewards/Tile2"));

    // Index 2 is the tier at 500, which 300 points have not reached. The same container must swap
    // its claim state for the working one without being given the adventure again.
    prizes->SetRewards(2, user->config->rewards[2]->reward);
    EXPECT_FALSE(shown("Prizes/Claim"));
    EXPECT_TRUE(shown("Prizes/Working"));
}

TEST_F(AdventurePage, WithEveryTierClaimedTheLastIsChosenAndTheContainerIsComplete) {
    // 900 points are well past the last threshold and both tiers are claimed, so there is no next
    // tier to pick and the choice falls back to index 1, the last.
    const auto user = adventure({100, 250}, 900, {0, 1});
    widget<EventRewardTrackContainerUIWidget>("Track")->SetData(user);
    widget<EventRewardContainerUIWidget>("Prizes")->SetData(user, {noOwner, [](Ref<UserAdventure>) {}},
                                                            {noOwner, [](Ref<UserAdventure>) {}});
    EXPECT_TRUE(shown("Tier1/Done"));
    EXPECT_TRUE(shown("Tier2/Done"));
    EXPECT_TRUE(toggled(1));
    EXPECT_TRUE(shown("Prizes/Finished"));
    EXPECT_FALSE(shown("Prizes/Claim"));
}

TEST_F(AdventurePage, MoreTiersThanTilesShowAsManyAsFit) {
    // 65 points reach the first six thresholds and five of those are claimed, so the next claim is
    // index 5, the sixth tier, which has no tile.
    const auto user = adventure({10, 20, 30, 40, 50, 60, 70}, 65, {0, 1, 2, 3, 4});
    widget<EventRewardTrackContainerUIWidget>("Track")->SetData(user);
    for (int tier = 1; tier <= 5; ++tier) EXPECT_TRUE(shown("Track/Tier" + std::to_string(tier)));
    // The next tier to claim lies past the last tile, so the last tile is chosen.
    EXPECT_TRUE(toggled(4));
}

TEST_F(AdventurePage, TheRankReadsAsAnOrdinalWithAMedalForThePodium) {
    const auto prizes = widget<EventRewardContainerUIWidget>("Prizes");
    prizes->setCurrentLeaderboardRank(2);
    EXPECT_EQ(text("Board/Rank"), "2nd");
    EXPECT_EQ(find("Board/Medal")->getComponent<Image>()->sprite(), loadResource<Sprite>("icon_medal_2"));
    // Eleven ends in a one but must not read "11st". It also lies outside the podium, so the
    // general leaderboard picture has to replace the medal set just before.
    prizes->setCurrentLeaderboardRank(11);
    EXPECT_EQ(text("Board/Rank"), "11th");
    EXPECT_EQ(find("Board/Medal")->getComponent<Image>()->sprite(), loadResource<Sprite>("icon_leaderboard"));
}

TEST_F(AdventurePage, ARankThatAnswersAfterThePageTurnedToAnotherAdventureIsDropped) {
    // Puts the player on the group's board before any page asks for a rank; the answer for this
    // group is "1st".
    host->world()
        .leaderboards.of(server::LeaderboardKind::AdventureGroup)
        .set("trip_group", getService<UserServiceApi>()->getUserId(), 100);
    // Ids that the player's own adventures do not have, so that their updates leave these pages alone.
    const auto withBoard = adventure({100}, 100, {});
    withBoard->id = withBoard->config->id = "trip";
    // The same group id as on the server's board above, which is what ties this adventure to the
    // rank waiting there.
    withBoard->adventureGroupEntry = makeRef<UserAdventure::AdventureGroupEntry>("trip_group");
    const auto without = adventure({100}, 0, {});
    without->id = without->config->id = "outing";
    // With no board of its own, this adventure has no reason to show a rank, so a "1st" on its
    // page could come only from the answer meant for the other one.
    without->config->hasLeaderboard = false;
    // Binds to the one page of the fixture with a new model each time, as when the player turns
    // from one adventure to another.
    const auto bind = [&](const Ref<UserAdventure>& shown) {
        auto model = makeRef<UserAdventureScrollModel>(Handle<RectTransform>{});
        model->UserAdventure = shown;
        page->getComponent<UIWidgetEventPage>()->setData(model);
    };
    const auto rank = [&] { return text("Board/Rank"); };

    // The answer takes a second and the page turns after half of one, so the request is still
    // under way when the other adventure is bound. The three seconds after that give the answer
    // time to arrive.
    host.latencySeconds = 1;
    bind(withBoard);
    runSeconds(0.5);
    bind(without);
    runSeconds(3);
    // Checks for the absence of the late rank instead of a fixed text, as the label may hold
    // something else for a page without a board.
    EXPECT_NE(rank(), "1st");

    // Without this second half the test would also pass if the rank could not be loaded at all.
    host.latencySeconds = 0;
    bind(withBoard);
    EXPECT_TRUE(runUntil([&] { return rank() == "1st"; }, 3)) << "The same answer shows on its own page";
}

// The fields down to the reward count set up the goal; the rest is what the row must show. The bar
// is the plain ratio of progress to required, capped when it is compared.
struct GoalCase {
    std::string name;
    GameActionType type;
    std::string action;
    int required, progress, rewards;
    // What the row shows.
    float bar;
    // Left empty where the text is not checked, which is not the same as expecting an empty label.
    std::string total;
    bool go, extra;
    int tiles;
};

TEST_F(AdventurePage, AGoalRowShowsItsProgressPointsRewardsAndWhetherItCanBePlayed) {
    // A required amount of 0 gives an empty bar and no division. Three repeats at 50 extended
    // points make "+150", while the best result shows its own 120. That result is 120 / 5 = 24
    // times the goal, so its bar is simply full. Three rewards still fill two tiles, and the
    // days-returned goal has no button to go and play.
    const GoalCase cases[] = {
        {"counted", GameActionType::Cumulative, "FishCaught_AnyFish", 4, 1, 1, 0.25f, "", true, false, 1},
        {"without an end", GameActionType::SingleAction, "FishCaught_AnyFish", 0, 3, 2, 0, "+150", true, true, 2},
        {"more rewards than tiles", GameActionType::Cumulative, "CoinsEarned", 10, 10, 3, 1, "", true, false, 2},
        {"the best", GameActionType::Best, "FishCaught_AnyFish", 5, 120, 0, 24, "+120", true, true, 0},
        {"days returned", GameActionType::SingleAction, "DaysReturnedToTheGame", 5, 1, 1, 0.2f, "", false, false, 1},
    };
    // One row serves all the cases, so whatever an earlier goal left visible must be cleared by
    // the next: the goal without rewards follows one that filled both tiles.
    const auto row = widget<EventGoalRowUIWidget>("Goals/GoalRow");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto definition = makeRef<AdventureConfig::Item>();
        definition->gameActionConfigItem = makeRef<GameActionConfig::Item>(
            GameActionConfig::Item{each.action, each.type, each.required, makeRef<GameActionParams>()});
        definition->points = 100;
        definition->extendedPoints = 50;
        for (int n = 0; n < each.rewards; ++n) {
            auto reward = makeRef<RewardItem>();
            reward->virtualCoins = 100 * (n + 1);
            definition->rewards.push_back(reward);
        }
        auto goal = makeRef<UserAdventure::Item>();
        goal->progressAmount = each.progress;
        goal->config = definition;
        auto model = makeRef<EventGoalRowModel>(Handle<RectTransform>{});
        model->Data = goal;
        row->SetData(model);

        EXPECT_FLOAT_EQ(bar("GoalRow/Middle/Bar"), std::min(each.bar, 1.0f));
        if (!each.total.empty()) EXPECT_EQ(text("GoalRow/Middle/Extra/Total"), each.total);
        EXPECT_EQ(shown("GoalRow/Go"), each.go);
        EXPECT_EQ(shown("GoalRow/Middle/Extra"), each.extra);
        EXPECT_EQ(shown("GoalRow/Line/Prize"), each.rewards > 0);
        EXPECT_EQ(shown("GoalRow/Prize/Tile1"), each.tiles > 0);
        EXPECT_EQ(shown("GoalRow/Prize/Tile2"), each.tiles > 1);
        // The base points read the same for each kind of goal, however far its progress has gone.
        EXPECT_EQ(text("GoalRow/Kind/Points"), "+100");
    }
}

// The categories one adventure is built from and the id the page is expected to settle on.
struct CategoryCase {
    std::string name;
    // Each category: its id, its order, the level that opens it, hours from the adventure's start to its own and its
    // length (a negative start makes a category without times), and whether its one goal is reached.
    struct Category {
        std::string id;
        int order, level;
        double opensAfter, lasts;
        bool reached;
    };
    std::vector<Category> categories;
    std::string chosen;
};

TEST_F(AdventurePage, ThePageOpensOnTheFirstOpenCategoryWithGoalsLeft) {
    // Level 99 stands for out of reach. When the open ones are finished, the last open one is
    // chosen, not the locked "c" after it; when all are locked, the lowest order wins.
    const CategoryCase cases[] = {
        {"the first is locked by level", {{"a", 0, 99, -1, 0, false}, {"b", 1, 0, -1, 0, false}}, "b"},
        {"by order, not by place", {{"a", 2, 0, -1, 0, false}, {"b", 1, 0, -1, 0, false}}, "b"},
        {"every open one finished",
         {{"a", 0, 0, -1, 0, true}, {"b", 1, 0, -1, 0, true}, {"c", 2, 99, -1, 0, false}},
         "b"},
        {"a timed one that has ended", {{"a", 0, 0, 0, 1, false}, {"b", 1, 0, -1, 0, false}}, "b"},
        {"a timed one running", {{"a", 0, 0, 0, 48, false}, {"b", 1, 0, -1, 0, false}}, "a"},
        {"all locked", {{"a", 1, 99, -1, 0, false}, {"b", 0, 99, -1, 0, false}}, "b"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A page bound again keeps the category it showed, so each case has a page of its own.
        const auto widgetPage = instantiateYaml("use: adventure_page")->getComponent<UIWidgetEventPage>();
        auto config = makeRef<AdventureConfig>();
        config->id = "trip";
        auto user = makeRef<UserAdventure>();
        user->id = "trip";
        // Two hours into the adventure, a category that opened at the start and lasts 1 hour has
        // ended, while one that lasts 48 hours has 46 left.
        user->startTime = TimeUtil::now() - Duration::fromHours(2);
        for (const auto& category : each.categories) {
            auto definition = makeRef<AdventureCategory>();
            definition->category = category.id;
            definition->order = category.order;
            definition->unlockLevel = category.level;
            // A category without times keeps both fields unset, leaving its level as the one thing
            // that can lock it.
            if (category.opensAfter >= 0) {
                definition->unlock = Duration::fromHours(category.opensAfter);
                definition->duration = Duration::fromHours(category.lasts);
            }
            config->categories[category.id] = definition;
            auto goal = makeRef<AdventureConfig::Item>();
            goal->category = category.id;
            // The size before the push is the goal's own position: 0, then 1, then 2. The player's
            // item below carries the same index to match it.
            goal->itemIndex = int(config->items.size());
            goal->gameActionConfigItem = makeRef<GameActionConfig::Item>(GameActionConfig::Item{
                "FishCaught_AnyFish", GameActionType::Cumulative, 3, makeRef<GameActionParams>()});
            config->items.push_back(goal);
            auto progress = makeRef<UserAdventure::Item>();
            progress->itemIndex = goal->itemIndex;
            if (category.reached) progress->state = UserAdventure::Item::State::Achieved;
            user->items.push_back(progress);
        }
        // Linked only after the goals and the player's items are in, so that both lists are
        // complete when they are joined.
        user->link(config);
        auto model = makeRef<UserAdventureScrollModel>(Handle<RectTransform>{});
        model->UserAdventure = user;
        widgetPage->setData(model);
        // The page writes its choice into the model some time after setData. Stopping here on a
        // timeout avoids comparing an empty filter.
        ASSERT_TRUE(runUntil([&] { return !model->categoryFilter.empty(); }));
        EXPECT_EQ(model->categoryFilter, each.chosen);
        // The cases share the id "trip", so the finished page leaves the scene before the next one
        // is bound.
        widgetPage->node()->destroy();
    }
}

class SceneNodes : public EngineTest {};

TEST_F(SceneNodes, TheFirstAreShownOnlyWhenTheListHasThatMany) {
    const std::vector<Handle<Node>> nodes{instantiateYaml("active: false"), instantiateYaml("active: false"),
                                          instantiateYaml("active: false")};
    // Asking for 4 of 3 nodes must show none instead of the three there are, and asking for 0 must
    // show none either. The nodes start inactive, so one check covers both calls.
    SceneNodeUtils::EnableCountOfSceneNodesInList(nodes, 4);
    SceneNodeUtils::EnableCountOfSceneNodesInList(nodes, 0);
    for (const auto& node : nodes) EXPECT_FALSE(node->activeSelf());
    SceneNodeUtils::EnableCountOfSceneNodesInList(nodes, 2);
    EXPECT_TRUE(nodes[0]->activeSelf());
    EXPECT_TRUE(nodes[1]->activeSelf());
    EXPECT_FALSE(nodes[2]->activeSelf());
    SceneNodeUtils::DisableAllSceneNodesInList(nodes);
    EXPECT_FALSE(nodes[0]->activeSelf());
}

} // namespace
} // namespace tidelark
