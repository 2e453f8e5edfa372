// What the fishing loop needs of the screens above it, which it does not name. The flow, which knows every screen,
// fills it in, as it does navigation(); the loop reaches it through gameScreens(). A state's own screen is not here:
// the state names what it needs of it, and the screen implements that (state_screen.h).
#pragma once

#include "engine/async/promise.h"

#include <string>
#include <typeindex>
#include <vector>

namespace tidelark {

class DuelMatchResultsState;
class UISceneBase;
class UISimpleSceneController;
struct ISetupData;
struct RewardedItem;

class GameScreens {
public:
    virtual ~GameScreens() = default;

    // Rewards

    /// Shows a batch that the server has granted. The reveal needs taps: release any input lock before awaiting it.
    virtual Task<> revealRewards(std::vector<Ref<RewardedItem>> grants) = 0;
    /// Shows a grant of the reward that `rewardId` defines, each part with its definition as the preview.
    virtual Task<> revealReward(std::string rewardId, Ref<RewardedItem> granted) = 0;

    // The screens around the lake

    /// The hub between casts, when it is loaded.
    virtual Handle<UISceneBase> mainMenu() = 0;
    /// Loads the hub without setting it up.
    virtual Task<Handle<UISceneBase>> loadMainMenu() = 0;
    /// Only when nothing would be left once the screens of these classes have gone.
    virtual void preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads) = 0;
    /// One of the tutorial's modals, shown.
    virtual Task<Handle<UISimpleSceneController>> openTutorialModal(std::string sceneName) = 0;
    virtual void hideNavBar() = 0;
    /// Through the settings, which also show the choice and save it.
    virtual void setPerformanceMode(bool hd) = 0;
    virtual void refreshHeaderCurrency() = 0;
    virtual bool isTournamentsHubUp() = 0;
    virtual Task<> showRateUsModalIfAllowed() = 0;

    // Waiting

    /// Ends when the location's bundles are there, downloaded behind a screen that shows it.
    virtual Task<> downloadLocationIfNeeded(std::string locationId) = 0;
    /// Around a round trip that the player waits for: an overlay admits to a slow connection after the delay.
    virtual void showPoorConnection(float delaySeconds) = 0;
    virtual void hidePoorConnection() = 0;

    // A duel's screens, each shown with its state as the set-up data

    /// The search, the players, the choice of fish and the load of the lake.
    virtual Task<Handle<UISceneBase>> showDuelMatchup(Ref<ISetupData> state) = 0;
    virtual Task<Handle<UISceneBase>> showDuelResults(Ref<ISetupData> state) = 0;
    /// The star road after a duel.
    virtual Task<Handle<UISceneBase>> showStarRoad() = 0;
    /// Solo fishing, once a duel has ended.
    virtual Task<> showFishingScene() = 0;
    /// Dismisses, through the results, the screens that the duel may have left over the lake: a lure's upgrade and the
    /// store. Ends when both have gone.
    virtual Task<> closeScreensOverResults(const DuelMatchResultsState& results) = 0;
};

/// The flow's. Throws a NullReference in a program without the flow.
GameScreens& gameScreens();
/// The flow names its own as the program starts; it is made at the first call.
void provideGameScreens(GameScreens& (*provider)());

} // namespace tidelark
