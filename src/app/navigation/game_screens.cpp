// The screens that the fishing loop reaches through gameScreens().
#include "gameplay/game_screens.h"

#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/object/object.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/states/duel/duel_states.h"
#include "screens/common/navigation.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/competition/duel/ui_duel_match_results.h"
#include "screens/competition/duel/ui_duel_matchup.h"
#include "screens/competition/tournaments/ui_tournaments_controller.h"
#include "screens/equipment/collections/ui_star_road_post_game_controller.h"
#include "screens/equipment/lures/ui_upgrade_lure_controller.h"
#include "screens/fishing/scene/ui_fishing_scene_controller.h"
#include "screens/loading/ui_download_dlc_controller.h"
#include "screens/loading/ui_poor_connect_controller.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/navbar/ui_navbar_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "screens/store/ui_store_scene_controller.h"
#include "screens/tutorial/ui_welcome_scene_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

// Turns a task for a particular screen into one for its base type, because a Task of one handle
// type is not a Task of another. The handle is converted once the load has resolved.
template <class T>
Task<Handle<UISceneBase>> asScreen(const Task<Handle<T>>& loading) {
    return loading.then(noOwner, [](const Handle<T>& screen) { return Handle<UISceneBase>(screen); });
}

// An Object, as a class with coroutine members must be. It lives as long as the program.
class FlowGameScreens final : public Object, public GameScreens {
public:
    Task<> revealRewards(std::vector<Ref<RewardedItem>> grants) override {
        // A new claimer for each reveal, so two reveals share no claimer.
        return makeRef<MultiRewardClaimer>(grants)->run();
    }

    Task<> revealReward(std::string rewardId, Ref<RewardedItem> granted) override {
        // One object serves every game of the process, so it finds the catalogues of the game that asks.
        const RewardCatalogues catalogues{getService<RewardServiceApi>(), getService<FishServiceApi>()};
        // Decorates the single grant first, then takes the same path as revealRewards: a claimer
        // of its own and its run.
        return makeRef<MultiRewardClaimer>(
                   UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(catalogues, rewardId, granted))
            ->run();
    }

    // Asks for the current instance, whereas loadMainMenu below goes through SceneUtils to load
    // one.
    Handle<UISceneBase> mainMenu() override { return UIMainMenuController::Instance(); }

    Task<Handle<UISceneBase>> loadMainMenu() override {
        // Loads without the show step that the duel screens below go through.
        return asScreen(SceneUtils::LoadSceneAsync<UIMainMenuController>("ui_main_menu"));
    }

    void preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads) override {
        navigation().preloadMainMenuIfNecessary(pendingUnloads);
    }

    // The caller picks the scene, but its controller has to be a UIWelcomeSceneController. The
    // result is a UISimpleSceneController handle, so asScreen, which gives UISceneBase, does not
    // fit here.
    Task<Handle<UISimpleSceneController>> openTutorialModal(std::string sceneName) override {
        return SceneUtils::LoadSceneAsyncAndShow<UIWelcomeSceneController>(std::move(sceneName))
            .then(noOwner,
                  [](const Handle<UIWelcomeSceneController>& modal) { return Handle<UISimpleSceneController>(modal); });
    }

    void hideNavBar() override {
        // Without a bar there is nothing to hide, so the request is dropped.
        if (UINavbarController::Instance()) UINavbarController::hideNavBar();
    }

    void setPerformanceMode(bool hd) override { UIHeaderNavController::getInstance()->SetPerformanceMode(hd); }

    void refreshHeaderCurrency() override {
        // Not awaited: the refresh runs on its own, and without a header nothing happens.
        if (const auto header = UIHeaderNavController::getInstance()) header->RefreshCurrencyInstant().done();
    }

    bool isTournamentsHubUp() override { return bool(findComponent<UITournamentsController>()); }

    Task<> showRateUsModalIfAllowed() override { return navigation().showRateUsModalIfAllowed(); }

    Task<> downloadLocationIfNeeded(std::string locationId) override {
        // The asset manager must exist by now, as it is dereferenced here.
        return UIDownloadDLCController::downloadLocationIfNeeded(*GameAssetManager::instance(), locationId);
    }

    void showPoorConnection(float delaySeconds) override { UIPoorConnectController::Show(delaySeconds); }
    void hidePoorConnection() override { UIPoorConnectController::Hide(); }

    Task<Handle<UISceneBase>> showDuelMatchup(Ref<ISetupData> state) override {
        // The reference is moved into the load, so the screen gets the caller's own state object
        // and not a copy.
        return asScreen(SceneUtils::LoadSceneAsyncAndShow<UIDuelMatchup>("ui_h2h_matchup", std::move(state)));
    }

    Task<Handle<UISceneBase>> showDuelResults(Ref<ISetupData> state) override {
        return asScreen(SceneUtils::LoadSceneAsyncAndShow<UIDuelMatchResults>("ui_h2h_results", std::move(state)));
    }

    Task<Handle<UISceneBase>> showStarRoad() override {
        return asScreen(
            SceneUtils::LoadSceneAsyncAndShow<UIStarRoadPostGameController>("ui_modalMenu_collections_starRoad"));
    }

    // A coroutine, because the screen's handle is dropped: the caller learns only that the load
    // and show have ended.
    Task<> showFishingScene() override {
        co_await SceneUtils::LoadSceneAsyncAndShow<UIFishingSceneController>("ui_fishing_default");
    }

    // Both start at once, as the results open beside them.
    Task<> closeScreensOverResults(const DuelMatchResultsState& results) override {
        // Each call covers one screen type that may lie over the results, and the returned task
        // waits for both.
        return whenAll(
            {results.dismissIfShowing<UIUpgradeLureController>(), results.dismissIfShowing<UIStoreSceneController>()});
    }
};

GameScreens& flowGameScreens() {
    // Made on the first call and never deleted, so it is still valid while other statics are
    // destroyed at exit.
    static auto* const screens = new FlowGameScreens;
    return *screens;
}

// Hands over only the function during static initialization, so no screens object is built before
// one is asked for. The constant exists to run the call.
[[maybe_unused]] const bool provided = (provideGameScreens(&flowGameScreens), true);

} // namespace
} // namespace tidelark
