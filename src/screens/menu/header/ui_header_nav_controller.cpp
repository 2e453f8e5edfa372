#include "screens/menu/header/ui_header_nav_controller.h"

#include "app/dialogs/not_available.h"
#include "app/input_lock/input_lock.h"
#include "app/navigation/game_ui_utils.h"
#include "app/screens/scene_utils.h"
#include "app/screens/ui_scene_manager.h"
#include "connection/accounts/current_user_social_info_updated_event.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/menu/profile/profile_pic_controller.h"
#include "screens/menu/settings/header_nav_settings_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/sideband_data.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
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
    METHOD_AS("RefreshXpInstant", [](UIHeaderNavController& self) { self.RefreshXpInstant(); });
}

namespace {

constexpr const char* HEADER_NAV_LOCK = "HEADER_NAV_LOCK";
constexpr const char* collectionsScene = "ui_modalMenu_collections";
constexpr const char* helpScene = "_ui_modalMenu_help";
constexpr const char* locationSelectScene = "ui_locationSelect";
/// Opening one of these from the bar closes the others.
constexpr const char* menuScenes[] = {"ui_modal_store", "ui_modalMenu_messages", collectionsScene, "ui_modal_webView"};

Handle<UIHeaderNavController> theHeader;

Handle<UISceneBase> openScreen(std::string_view sceneName) {
    for (const auto& screen : findComponents<UISceneBase>())
        if (screen->sceneName() == sceneName) return screen;
    return {};
}

} // namespace

Handle<UIHeaderNavController> UIHeaderNavController::getInstance() {
    if (!theHeader) theHeader = findComponent<UIHeaderNavController>(Include::Inactive);
    return theHeader;
}

void UIHeaderNavController::onCreate() {
    theHeader = this;
    UISimpleSceneController::onCreate();
    EnableVideoPlayer(false);
}

Task<> UIHeaderNavController::SetupAsync(Ref<ISetupData> setupData) {
    const Wallet& wallet = *loggedInUser()->wallet;
    _currentPremium = wallet.premium;
    _currentVirtual = wallet.virtualCoins;
    RefreshCurrencyInstant();
    RefreshUserLevelInstant();
    showProfilePicture();
    showLocationName();
    settingsController->InitSettings();
    showTrophies();
    headerButtonPressed.connect(settingsController, &HeaderNavSettingsController::hideSettings);

    EventHub& hub = eventHub();
    hub.subscribe<WalletUpdatedEvent>(this, &UIHeaderNavController::HandleWalletUpdated);
    hub.subscribe<SidebandDataUpdatedEvent>(this, [this](const SidebandDataUpdatedEvent& event) {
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
    if (const auto user = loggedInUser())
        locationName->setText(user->inventory->selectedUserLocation->locationConfig->localizedName());
}

void UIHeaderNavController::showProfilePicture() const {
    profilePic->setImageUrl(loggedInUser()->profilePicURL);
}

void UIHeaderNavController::showTrophies() const {
    trophyCount->setText(formatNumber(loggedInUser()->h2hUserData->trophies, "N0"));
}

void UIHeaderNavController::EnableVideoPlayer(bool enable) const {
    if (videoPlayer) videoPlayer->setActive(enable);
}

void UIHeaderNavController::SetPerformanceMode(bool isHDMode) const {
    settingsController->SetPerformanceMode(isHDMode);
}

void UIHeaderNavController::registerLocationSelector(const Handle<UISceneBase>& locationSelectController) {
    locationSelectController->OnDismissed.connect(this, [this] { toggleLocationButtonOff(); });
}

Task<> UIHeaderNavController::openMenuScreen(std::string sceneName) {
    if (openScreen(sceneName)) co_return;
    headerButtonPressed();

    const InputLock lock(HEADER_NAV_LOCK);
    std::vector<Task<>> dismissals;
    for (const char* other : menuScenes)
        if (const auto screen = openScreen(other)) dismissals.push_back(screen->DismissAsync());
    co_await whenAll(dismissals);
    SceneUtils::LoadSceneAsyncAndShow(sceneName);
}

void UIHeaderNavController::OnCollectionsButtonPress() {
    openMenuScreen(collectionsScene);
}

void UIHeaderNavController::OnStoreButtonPress() {
    headerButtonPressed();
    showNotAvailable();
}

void UIHeaderNavController::OnMessagesButtonPress() {
    headerButtonPressed();
    showNotAvailable();
}

void UIHeaderNavController::OpenProfile() {
    headerButtonPressed();
    showNotAvailable();
}

void UIHeaderNavController::OnGoToCoinStore() {
    headerButtonPressed();
    GameUIUtils::gotoStore(StoreSection::COINS);
}

void UIHeaderNavController::OnGoToCashStore() {
    headerButtonPressed();
    GameUIUtils::gotoStore(StoreSection::PREMIUM);
}

void UIHeaderNavController::OnHelpTap() {
    if (!openScreen(helpScene)) SceneUtils::LoadSceneAsyncAndShow(helpScene);
}

void UIHeaderNavController::OnPrivacyPolicyButtonPress() {
    HeaderNavSettingsController::goToPrivacy();
}

void UIHeaderNavController::OnTermsOfServiceButtonPress() {
    HeaderNavSettingsController::goToTerms();
}

void UIHeaderNavController::onBackButton() {
    UISceneManager::instance()->Back();
}

void UIHeaderNavController::onLocationShow() {
    SceneUtils::LoadSceneAsyncAndShow(locationSelectScene);
}

void UIHeaderNavController::onLocationHide() {
    if (const auto screen = openScreen(locationSelectScene)) screen->Dismiss();
}

} // namespace tidelark
