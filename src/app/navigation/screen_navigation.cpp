#include "app/navigation/game_navigation.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/drivers/fishing_game_mode_base_driver.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/empty_state.h"
#include "gameplay/states/game_state_manager.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/competition/adventures/events_list_view_controller.h"
#include "screens/competition/adventures/events_ui_view_controller.h"
#include "screens/equipment/collections/ui_collections_controller.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/equipment/lures/ui_upgrade_lure_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "screens/fishing/ready/ui_ready_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/menu/locations/ui_location_select_controller.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/navbar/ui_navbar_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "screens/store/ui_tackle_box_info.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {
namespace {

/// Empty between two modes.
Handle<FishingGameModeBaseDriver> fishingDriver() {
    return as<FishingGameModeBaseDriver>(FishingGameManager::getCurrentGameMode());
}

/// The navigation is no screen, so it finds what travel needs: nothing at a soft restart, when there is no travel.
Task<Handle<UILocationSelectController>> travelTo(std::string locationId, Callback<Task<>()> loadBeforeDismiss = {}) {
    return GameUIUtils::changeSceneIfNecessary(safeGetService<FishServiceApi>(), GameAssetManager::instance(),
                                               std::move(locationId), std::move(loadBeforeDismiss));
}

std::string locationOf(const Ref<UIChangeLureController::SetupData>& lures) {
    if (!lures) return {};
    return lures->location.empty() && lures->fish ? lures->fish->locationId : lures->location;
}

template <class Screen>
Task<> dismissIfLoaded() {
    const auto screen = findComponent<Screen>();
    return screen ? screen->DismissAsync() : Task<>::resolved();
}

/// The lures are seen over the world, which a full screen keeps switched off: their way down through the surface would
/// never end beneath one left up, such as the rods. One that has left the history is on its way out already.
Task<> dismissFullScreens() {
    std::vector<Task<>> dismissals;
    for (const auto& open : UISceneManager::instance()->sceneHistory())
        if (const auto screen = as<UISimpleSceneController>(open);
            screen && screen->isFullScreen() && screen->IsShowing)
            dismissals.push_back(screen->DismissAsync());
    return whenAll(dismissals);
}

/// Whether `page` is the one way back to fishing: the lures leave the lake without its menu, and the pages that the bar
/// opens over it then have no close. Those opened over them have their own, which lead back to them.
bool isLastPageOverTheLake(const UISceneBase& page) {
    if (!is<EmptyState>(GameStateManager::currentGameState())) return false;
    if (const auto lures = UIChangeLureController::Instance(); lures && lures->isOpen()) return false;
    for (const auto& open : UISceneManager::instance()->sceneHistory()) {
        if (open.get() == &page) return true;
        if (is<UIMainMenuController>(open)) return false;
        if (const auto beneath = as<UISimpleSceneController>(open);
            beneath && beneath->isFullScreen() && beneath->IsShowing)
            return false;
    }
    return false;
}

/// Null for a reward that is no case.
const char* tackleBoxInfoScene(const std::vector<UIRewardUtils::RewardTypes>& types) {
    if (types.empty()) return nullptr;
    switch (std::ranges::max(types)) {
    case UIRewardUtils::RewardTypes::LURE_PACKS: return "ui_modal_tackleBoxInfo_lure";
    case UIRewardUtils::RewardTypes::RODS_PACKS: return "ui_modal_tackleBoxInfo_rod";
    case UIRewardUtils::RewardTypes::BOOSTS: return "ui_modal_tackleBoxInfo_boost";
    default: return nullptr;
    }
}

} // namespace

void GameNavigation::loadMainMenu() {
    // The menu is the lake's above the water: lures left open beneath the screen that asks for it would lie under it.
    if (const auto lures = UIChangeLureController::Instance(); lures && lures->isOpen()) lures->Dismiss();
    // A lake still being set up goes to its rest by itself, and has no state to go to yet.
    if (const auto driver = fishingDriver(); driver && driver->HasSetup()) driver->GotoReadyState();
}

void GameNavigation::preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads) {
    for (const auto& screen : UISceneManager::instance()->sceneHistory()) {
        // These two lie beneath the menu, and are no reason to leave it away.
        if (is<GameModeBaseDriver>(screen) || is<UIReadyController>(screen)) continue;
        const UISceneBase& controller = *screen;
        if (is<UIMainMenuController>(screen) || !contains(pendingUnloads, typeid(controller))) return;
    }
    loadMainMenu();
}

Task<> GameNavigation::gotoDuel(Ref<ISetupData> setupData) {
    constexpr auto scene = "ui_h2h_fishing";
    if (refusesMissingScreen(scene)) co_return;
    // The lures are the lake's, and left open beneath another screen they would stay over the duel.
    if (const auto lures = UIChangeLureController::Instance(); lures && lures->isOpen()) co_await lures->DismissAsync();
    co_await FishingGameManager::instance()->endCurrentGameMode();
    co_await SceneUtils::LoadSceneAsyncAndShow(scene, setupData);
}

Task<> GameNavigation::goToRodScreen(Ref<ISetupData> setupData) {
    const auto openRods = [setupData]() -> Task<> {
        return SceneUtils::LoadSceneAsyncAndShow<UIRodsModalController>("ui_rods", setupData);
    };
    const auto rods = as<UIRodsModalController::SetupData>(setupData);
    // After a journey the rods open behind the travel screen, before it closes.
    const auto travel = co_await travelTo(rods ? rods->locationId : "", {noOwner, openRods});
    co_await (travel ? travel->dismissTask() : openRods());
}

Task<> GameNavigation::goToLureScreen(Ref<ISetupData> setupData) {
    // The lures are the lake's: a duel, as at its results, is left first, since it has no state to idle in.
    if (const auto duel = as<DuelGameModeBaseDriver>(FishingGameManager::getCurrentGameMode()))
        co_await duel->exitModeAsync();
    // A duel left another way meanwhile, as by the claim on its results, may still be bringing in the lake: its driver
    // is the current mode from its creation, but has its states only once it is set up.
    if (const auto lake = fishingDriver(); lake && !lake->HasSetup())
        co_await waitUntil(lake, [lake] { return lake->HasSetup(); });
    const auto travel = co_await travelTo(locationOf(as<UIChangeLureController::SetupData>(setupData)));
    if (const auto driver = fishingDriver()) driver->GoToEmptyState();
    if (const auto menu = UIMainMenuController::Instance()) menu->Dismiss();
    if (travel) co_await travel->dismissTask();
    co_await dismissFullScreens();

    auto lures = UIChangeLureController::Instance();
    if (!lures) lures = co_await SceneUtils::LoadSceneAsync<UIChangeLureController>("ui_lures");
    co_await lures->SetupAsync(setupData);
    co_await lures->ShowAsync();
}

Task<Handle<UIStoreSceneController>> GameNavigation::gotoStore(std::optional<StoreSection> section, bool showNavBar) {
    const char* const scene = showNavBar ? "ui_modal_store_stackDepth" : "ui_modal_store";
    if (refusesMissingScreen(scene)) co_return nullptr;

    auto store = findComponent<UIStoreSceneController>();
    // One still opening has not the focus yet either; dismissed, it would be gone under its opener, which goes on to
    // show it. It comes up as it is.
    if (store && !store->IsShowing) co_return store;
    if (store && !store->GetHasFocus()) {
        // The bar's store beneath a page, over a lake with no menu: the new one and that page close to the menu.
        const bool lastPage = isLastPageOverTheLake(*store);
        co_await store->DismissAsync();
        if (lastPage) loadMainMenu();
    }
    if (!store) store = co_await SceneUtils::LoadSceneAsyncAndShow<UIStoreSceneController>(scene);
    if (store && section) store->gotoSection(*section);
    co_return store;
}

Task<> GameNavigation::dismissEventsListUI() {
    return dismissIfLoaded<EventsListViewController>();
}

Task<> GameNavigation::dismissEventsUI() {
    return dismissIfLoaded<EventsUIViewController>();
}

Task<> GameNavigation::dismissAllEventsUI() {
    return whenAll({dismissEventsListUI(), dismissEventsUI()});
}

void GameNavigation::showTackleBoxInfo(const Ref<TackleBoxInfoSetupData>& setupData) {
    const char* const scene = tackleBoxInfoScene(setupData->rewardDescription->rewardTypes);
    if (!scene) logWarning("No information to show for a reward that is not a case");
    else if (!refusesMissingScreen(scene)) SceneUtils::LoadSceneAsyncAndShow<UITackleBoxInfo>(scene, setupData).done();
}

Task<> GameNavigation::openCollections() {
    if (findComponent<UICollectionsController>()) co_return;
    if (const auto navbar = UINavbarController::Instance()) co_await navbar->OnCollectionsButtonPress();
    else co_await SceneUtils::LoadSceneAsyncAndShow<UICollectionsController>("ui_modalMenu_collections");
}

bool GameNavigation::menuOrBarPageShown() {
    const auto navbar = UINavbarController::Instance();
    const auto menu = UIMainMenuController::Instance();
    return (navbar && navbar->currentScene()) || (menu && menu->node()->activeInHierarchy());
}

Task<> GameNavigation::upgradeLure(std::string fishId, bool processRewards) {
    co_await UIUpgradeLureController::launchUpgradeLureModal(std::move(fishId), processRewards);
}

void GameNavigation::showFeatureLocked(LureSchoolUnlock feature) {
    UILureSchoolController::ShowFeatureLockedUI(feature);
}

} // namespace tidelark
