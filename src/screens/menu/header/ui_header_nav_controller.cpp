/*
 * Runs the header bar: it fills in the user's data, follows the events that change them, and opens
 * menu screens from its buttons. SetupAsync shows the first values and subscribes, after which the
 * event handlers redraw only the part that changed. HandleOptionsUpdated turns the requested
 * header state into the event that arranges the bar. Collections, store and messages share
 * openMenuScreen, which closes the rival screens first, while the profile has its own path because
 * callers need its controller. The headerButtonPressed signal hides the settings panel.
 */
#include "screens/menu/header/ui_header_nav_controller.h"

#include "connection/accounts/current_user_social_info_updated_event.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/legal_pages.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/equipment/collections/ui_collections_controller.h"
#include "screens/help/ui_help_controller.h"
#include "screens/menu/locations/ui_location_select_controller.h"
#include "screens/menu/settings/header_nav_settings_controller.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "screens/social/ui_social_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/sideband_data.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/dialogs/ui_web_view_modal_controller.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"

namespace tidelark {

DESCRIBE(UIHeaderNavController, UISimpleSceneController) {
    FIELDS(onMainMenu, onCurrency, onTitleCurrency, onLocationCurrency, onUser, onUserNoInput, onCurrencyNoInput,
           onFTUENoInput, onHidden, onLocationNoBackButton, onProfileInteractable);
    FIELDS(onUserLevelUpdated, onVirtualCurrencyUpdated, onPremiumCurrencyUpdated, toggleLocationButtonOff,
           onOpenSidebar);
    FIELDS(levelField, totalXP, xpSlider, profilePic, locationName, titleField, trophyCount, settingsController,
           videoPlayer, xpUpdateManager, coinsUpdateManager, premiumUpdateManager);
    METHODS(onProfileTap, OnProfileTapNoNameEdit, OnHelpTap, OnStoreButtonPress, OnGoToCoinStore, OnGoToCashStore,
            OnMessagesButtonPress, OnCollectionsButtonPress, OnPrivacyPolicyButtonPress, OnTermsOfServiceButtonPress,
            onBackButton, onLocationShow, onLocationHide);
    // The method takes a token and returns a task, so this wrapper lets it be called by name with
    // neither.
    METHOD_AS("RefreshXpInstant", [](UIHeaderNavController& self) { self.RefreshXpInstant().done(); });
    NEEDS(uiSceneManager);
}

namespace {

constexpr const char* HEADER_NAV_LOCK = "HEADER_NAV_LOCK";
constexpr const char* locationSelectScene = "ui_locationSelect";

// Set by onCreate, or by the search in getInstance if that is called earlier.
thread_local Handle<UIHeaderNavController> theHeader;

/// Opening one of these from the bar closes the others.
template <class Target, class... MenuScreens>
std::vector<Task<>> dismissOthers() {
    std::vector<Task<>> dismissals;
    // The target's own type is skipped at compile time, and a screen that is not open adds no
    // task. Opening the messages thus closes the store, the collections and the web view.
    const auto dismiss = [&]<class Screen>() {
        if constexpr (!std::is_same_v<Screen, Target>)
            if (const auto screen = findComponent<Screen>()) dismissals.push_back(screen->DismissAsync());
    };
    (dismiss.template operator()<MenuScreens>(), ...);
    // The caller must await these tasks, since a dismissal may take time.
    return dismissals;
}

} // namespace

Handle<UIHeaderNavController> UIHeaderNavController::getInstance() {
    // Inactive objects are searched too, so a header that is hidden or not yet created by the
    // engine can still be found.
    if (!theHeader) theHeader = findComponent<UIHeaderNavController>(Include::Inactive);
    return theHeader;
}

Handle<HeaderBar> headerBar() {
    return UIHeaderNavController::getInstance();
}

void UIHeaderNavController::onCreate() {
    // Set before the base class runs, so that anything it calls can already reach the header
    // through getInstance.
    theHeader = this;
    UISimpleSceneController::onCreate();
    EnableVideoPlayer(false);
}

Task<> UIHeaderNavController::SetupAsync(Ref<ISetupData> setupData) {
    const Wallet& wallet = *loggedInUser()->wallet;
    // The known wallet is filled before subscribing, as HandleWalletUpdated compares each new
    // wallet with it to find drops.
    _currentPremium = wallet.premium;
    _currentVirtual = wallet.virtualCoins;
    // Not awaited: it waits for the event hub first and then reads the known wallet, so an update
    // arriving in between is shown too.
    RefreshCurrencyInstant().done();
    RefreshUserLevelInstant();
    showProfilePicture();
    showLocationName();
    settingsController->InitSettings();
    showTrophies();
    headerButtonPressed.connect(settingsController, &HeaderNavSettingsController::hideSettings);

    EventHub& hub = eventHub();
    hub.subscribe<WalletUpdatedEvent>(this, &UIHeaderNavController::HandleWalletUpdated);
    hub.subscribe<SidebandDataUpdatedEvent>(this, [this](const SidebandDataUpdatedEvent& event) {
        // Sideband data may come without duel data, and then the trophies have not changed.
        if (event.sideband && event.sideband->h2hUserData) showTrophies();
    });
    hub.subscribe<HeaderNavOptionsUpdatedEvent>(this, &UIHeaderNavController::HandleOptionsUpdated);
    hub.subscribe<CurrentUserSocialInfoUpdatedEvent>(this, [this](const CurrentUserSocialInfoUpdatedEvent& event) {
        if (event.socialUserInfo) showProfilePicture();
    });
    hub.subscribe<UserLocationsUpdatedEvent>(this, &UIHeaderNavController::showLocationName);
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

void UIHeaderNavController::HandleOptionsUpdated(const HeaderNavOptionsUpdatedEvent& event) {
    // Each state raises one event, and the scene decides what that shows or hides. Only the title
    // state carries a text of its own, which is set after its event.
    switch (event.options.headerState) {
    case HeaderState::Main_Menu: return onMainMenu();
    case HeaderState::Currency: return onCurrency();
    case HeaderState::Title_Currency:
        onTitleCurrency();
        return titleField->setText(translate(event.options.titleLocKey));
    case HeaderState::Location_Currency: return onLocationCurrency();
    case HeaderState::User: return onUser();
    case HeaderState::Hidden: return onHidden();
    case HeaderState::Currency_NoInput: return onCurrencyNoInput();
    case HeaderState::User_NoInput: return onUserNoInput();
    case HeaderState::Location_NoBackButton: return onLocationNoBackButton();
    case HeaderState::Profile_Interactable: return onProfileInteractable();
    case HeaderState::FTUE_NoInput: return onFTUENoInput();
    }
}

void UIHeaderNavController::showLocationName() const {
    // The location event may arrive while nobody is logged in, and the old name then stays.
    if (const auto user = loggedInUser())
        locationName->setText(user->inventory->selectedUserLocation->locationConfig->localizedName());
}

void UIHeaderNavController::showProfilePicture() const {
    // A picture that cannot be loaded is passed over quietly. The handler has no owner, so it does
    // not depend on the header being alive.
    profilePic->setImageUrl(loggedInUser()->profilePicURL).catch_(noOwner, [] {}).done();
}

void UIHeaderNavController::showTrophies() const {
    trophyCount->setText(formatNumber(loggedInUser()->h2hUserData->trophies, "N0"));
}

void UIHeaderNavController::EnableVideoPlayer(bool enable) const {
    // The video player is optional in the scene.
    if (videoPlayer) videoPlayer->setActive(enable);
}

void UIHeaderNavController::SetPerformanceMode(bool isHDMode) const {
    settingsController->SetPerformanceMode(isHDMode);
}

void UIHeaderNavController::registerLocationSelector(const Handle<UISceneBase>& locationSelectController) {
    // The button is switched back however the selector was closed, whether from the bar or by the
    // screen itself.
    locationSelectController->OnDismissed.connect(this, [this] { toggleLocationButtonOff(); });
}

// Opens a screen from the bar in place of the other menu screens. The steps run in a fixed order:
// do nothing if the screen is open, hide the settings, make sure that the scene exists, close the
// rivals, then load.
template <class Target>
Task<> UIHeaderNavController::openMenuScreen(std::string sceneName) {
    if (findComponent<Target>()) co_return;
    headerButtonPressed();
    // Asked before anything is dismissed, so that a refusal leaves the player's current screen
    // open.
    if (refusesMissingScreen(sceneName)) co_return;
    {
        // Held only while the other screens close, so that a second tap cannot open another one in
        // between. The block ends the lock before the loading starts.
        const InputLock lock(HEADER_NAV_LOCK);
        // The dismissals run side by side, and loading waits for the slowest of them.
        co_await whenAll(dismissOthers<Target, UIStoreSceneController, UISocialController, UICollectionsController,
                                       UIWebViewModalController>());
    }
    // The header may have been destroyed while the screens were closing.
    if (alive()) SceneUtils::LoadSceneAsyncAndShow(sceneName).done();
}

void UIHeaderNavController::OnCollectionsButtonPress() {
    openMenuScreen<UICollectionsController>("ui_modalMenu_collections").done();
}

void UIHeaderNavController::OnStoreButtonPress() {
    openMenuScreen<UIStoreSceneController>("ui_modal_store").done();
}

void UIHeaderNavController::OnMessagesButtonPress() {
    openMenuScreen<UISocialController>("ui_modalMenu_messages").done();
}

// Returns the profile screen, opening it if needed. A profile that has the focus is reused. The
// result is empty if the scene is refused or the header goes away during the dismissal, so callers
// must check it.
Task<Handle<UIUserProfileModalController>> UIHeaderNavController::OpenProfile() {
    constexpr auto scene = "ui_modalMenu_userProfile";
    auto profile = findComponent<UIUserProfileModalController>();
    // One that a later screen covers, as the store opened again from the bar does, would show nothing: it opens anew
    // on top.
    if (profile && profile->IsShowing && !profile->GetHasFocus()) {
        co_await profile->DismissAsync();
        if (!alive()) co_return nullptr;
        // Cleared so that the next step loads a new profile and does not return the dismissed one.
        profile = nullptr;
    }
    if (!profile && !refusesMissingScreen(scene))
        profile = co_await SceneUtils::LoadSceneAsyncAndShow<UIUserProfileModalController>(scene);
    // Raised whether or not a profile was opened, so a tap hides the settings either way.
    if (alive()) headerButtonPressed();
    co_return profile;
}

Task<> UIHeaderNavController::OnProfileTapNoNameEdit() {
    // Waits for the screen to be there, as the call needs its controller, and does nothing when
    // none could be opened.
    if (const auto profile = co_await OpenProfile()) profile->onProfileNoNameEdit();
}

void UIHeaderNavController::OnGoToCoinStore() {
    headerButtonPressed();
    // Goes through the navigation and not openMenuScreen, because the store has to open at a
    // certain section.
    navigation().gotoStore(StoreSection::COINS).done();
}

void UIHeaderNavController::OnGoToCashStore() {
    headerButtonPressed();
    navigation().gotoStore(StoreSection::PREMIUM).done();
}

void UIHeaderNavController::OnHelpTap() {
    // A second tap does nothing while the help is open. Unlike the menu screens, it closes no
    // other screen and leaves the settings panel as it is.
    if (!findComponent<UIHelpController>()) SceneUtils::LoadSceneAsyncAndShow("_ui_modalMenu_help").done();
}

void UIHeaderNavController::OnPrivacyPolicyButtonPress() {
    openPrivacyPolicy();
}

void UIHeaderNavController::OnTermsOfServiceButtonPress() {
    openTermsOfService();
}

void UIHeaderNavController::onBackButton() {
    uiSceneManager->Back().done();
}

void UIHeaderNavController::onLocationShow() {
    // The selector is loaded without closing other screens. Its dismissal resets the button once
    // it has been passed to registerLocationSelector.
    SceneUtils::LoadSceneAsyncAndShow(locationSelectScene).done();
}

void UIHeaderNavController::onLocationHide() {
    // The selector may have been closed already, and then there is nothing to dismiss.
    if (const auto screen = findComponent<UILocationSelectController>()) screen->Dismiss();
}

} // namespace tidelark
