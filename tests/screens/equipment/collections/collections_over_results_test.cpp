// The catch book opened from the rival's profile on a duel's results belongs to those results.
#include "core/startup/service_locator.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/states/game_state_manager.h"
#include "screens/competition/duel/ui_duel_match_results.h"
#include "screens/equipment/collections/ui_collections_controller.h"
#include "screens/tutorial/ui_welcome_scene_controller.h"
#include "services/player/h2h/h2h_match_session.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

class CollectionsOverResults : public BootedGame {
protected:
    void SetUp() override {
        boot();
        if (const auto welcome = findComponent<UIWelcomeSceneController>()) await(welcome->DismissAsync());
    }

    /// The results of a finished match against a rival that the server does not know, as the duel leaves them.
    [[nodiscard]] bool resultsUp() {
        const auto match = makeRef<MatchInfo>();
        match->id = "m1";
        const auto me = getService<UserServiceApi>()->getUserId();
        for (const std::string& id : {me, std::string("rival")})
            match->players.push_back(makeRef<MatchPlayerInfo>(MatchPlayerInfo{.userId = id}));
        const auto state = GameStateManager::instance()->CreateGameState<DuelMatchResultsState>();
        state->matchSession = makeRef<H2HMatchSession>(match, me, makeRef<H2HMatchConfig>());
        GameStateManager::instance()->SetGameState(state);
        // No reward comes for a match the server never held: the results wait for it first.
        return runUntil([] { return showing<UIDuelMatchResults>(); }, 20);
    }

    template <class Screen>
    static bool showing() {
        const auto screen = findComponent<Screen>();
        return screen && screen->IsShowing;
    }
};

TEST_F(CollectionsOverResults, TheyGoWithTheResultsHoweverThoseAreLeft) {
    ASSERT_TRUE(resultsUp());
    const auto collections =
        await(SceneUtils::LoadSceneAsyncAndShow<UICollectionsController>("ui_modalMenu_collections"));
    ASSERT_TRUE(collections);
    runSeconds(1);
    const auto results = findComponent<UIDuelMatchResults>();
    EXPECT_GT(collections->getLowestStackDepth(), results->getHighestStackDepth());

    // As the next duel's start leaves them, with its states.
    GameStateManager::instance()->Reset();
    EXPECT_TRUE(runUntil([] { return !showing<UIDuelMatchResults>() && !showing<UICollectionsController>(); }));
}

} // namespace
} // namespace tidelark
