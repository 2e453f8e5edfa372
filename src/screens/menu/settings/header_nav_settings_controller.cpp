/*
 * Runs the settings drawer of the header bar: it fills the controls from the user's data and the
 * managers, and passes each change on to them. showSettings renews the subscriptions and values
 * each time, then ties the drawer to the screen beneath it, so that the back key closes it.
 * _backScreen is the screen that holds this back action, and the scene manager's signals move the
 * action as screens come and go. hideSettings removes the action and those signals, while the
 * event hub's subscriptions stay until the next showSettings.
 */
#include "screens/menu/settings/header_nav_settings_controller.h"

#include "analytics/consent/personalized_ads_consent_manager.h"
#include "connection/accounts/auth_events.h"
#include "connection/accounts/auth_service_api.h"
#include "connection/accounts/current_user_social_info_updated_event.h"
#include "connection/accounts/zend_service.h"
#include "core/device/haptics.h"
#include "core/sound/sound_manager.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "gameplay/display/display_manager.h"
#include "screens/common/settings_analytics.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/menu/profile/image_picker.h"
#include "screens/menu/profile/user_name_controller.h"
#include "screens/menu/settings/language_settings_controller.h"
#include "screens/social/account/deletion_confirmation_controller.h"
#include "screens/social/account/social_account_management_controller.h"
#include "services/player/client_settings.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/localization/game_loc_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(HeaderNavSettingsController, Component) {
    FIELDS(userName, userNameField, profilePic, languageItems, genericAccountMgt, targetedAdsRow, gadsRow);
    FIELDS(sfxToggle, musicToggle, metricToggle, vibrationToggle, targetedAdsToggle, performanceModeToggle);
    FIELDS(onShowSettings, onHideSettings);
    METHODS(showSettings, hideSettings, onGADSConsentPressed, onChangeImage, onCustomerSupport, onManageAccount,
            onDeleteAccount);
    NEEDS(authService, displayManager, gameLocManager, locManager, personalizedAdsConsentManager, soundManager,
          uiSceneManager, userService, zendService);
}

namespace {

using Settings = HeaderNavSettingsController;

/// Not offered even if the game comes to support them.
constexpr std::string_view excludedLanguages[] = {"zh", "ja", "ko", "nl", "ru", "th"};

// The device's haptics are no service or manager: they are reached through the device's own accessor.
bool systemForbidsVibration() {
    const IHaptics& haptics = HapticsFactory::instance();
    // A device whose setting cannot be read counts as allowing vibration; onToggleVibration deals
    // with that case separately.
    return haptics.CanReadSystemHapticsSetting() && !haptics.GetSystemHapticsSetting();
}

void ShowSystemHapticSettingModal() {
    GenericPopup::show(translate("settings.system-vibration-modal-title"),
                       translate("settings.system-vibration-modal-message"))
        .done();
}

} // namespace

// Needs a logged-in user. The name is stored before refreshSettings, which writes it to the label
// and the editor. The subscriptions are added on each call, so the caller has to drop the old ones
// first.
void Settings::InitSettings() {
    const auto user = loggedInUser();
    showPicture(user->profilePicURL);
    currentUserName = user->username;
    listLanguages();
    initToggles();

    EventHub& hub = eventHub();
    hub.subscribe<TargetAdsConsentStateUpdatedEvent>(this, &Settings::refreshTargetedAdsToggle);
    hub.subscribe<CurrentUserSocialInfoUpdatedEvent>(this, &Settings::handleSocialInfoUpdate);
    hub.subscribe<AuthCredentialsUpdatedEvent>(this, &Settings::handleAccountStateUpdate);
    refreshSettings();
}

void Settings::refreshSettings() {
    handleAccountStateUpdate();
    userName->create(currentUserName, true);
}

void Settings::showSettings() {
    // Without this, each opening of the drawer would add the subscriptions of InitSettings once
    // more.
    eventHub().unsubscribe(this);
    InitSettings();
    // The header bar is no screen of the scene manager's, so the back key reaches the screen beneath the drawer.
    if (_backScreen) _backScreen->RemoveBackActions(this);
    // followBackTarget skips a target equal to _backScreen, so with the old value left here it
    // would not push the action again on the same screen.
    _backScreen = {};
    if (const auto screens = uiSceneManager.get()) {
        screens->OnSceneShowing.disconnect(this);
        screens->OnSceneFocused.disconnect(this);
        screens->OnSceneDismissed.disconnect(this);
        screens->OnSceneShowing.connect(this, &Settings::handleScreenShowing);
        // Both arguments are ignored: whichever screen gained or lost the focus, the manager is
        // asked anew for the back target.
        screens->OnSceneFocused.connect(this, [this](const Handle<UISceneBase>&, bool) { followBackTarget(); });
        screens->OnSceneDismissed.connect(this, &Settings::handleScreenDismissed);
    }
    followBackTarget();
    onShowSettings();
}

void Settings::hideSettings() {
    // Otherwise the back key would go on calling hideSettings on that screen with the drawer
    // already gone.
    if (_backScreen) _backScreen->RemoveBackActions(this);
    _backScreen = {};
    if (const auto screens = uiSceneManager.get()) {
        screens->OnSceneShowing.disconnect(this);
        screens->OnSceneFocused.disconnect(this);
        screens->OnSceneDismissed.disconnect(this);
    }
    onHideSettings();
}

// A page that opens while the drawer is out takes the place of the screen beneath it, as the bar's own buttons do, and
// the drawer goes. A dialog goes over it, also when the screen beneath has raised the bar; the menu shown again, or
// an overlay of it, stays beneath, where it would otherwise cover the drawer and leave nothing to touch.
void Settings::handleScreenShowing(const Handle<UISceneBase>& shown) {
    const auto screen = as<UISimpleSceneController>(shown);
    if (!screen) return;
    // hideSettings drops the back action as well, so there is no target left to follow.
    if (screen->isFullScreen()) return hideSettings();
    const auto bar = getComponentInParent<UISimpleSceneController>();
    // The bar is the screen that contains this component. It is left out, as lifting it above its
    // own highest depth would put it over itself.
    if (bar && bar != screen && screen->GetHasFocus() && screen->risesOnTop())
        screen->riseAbove(bar->getHighestStackDepth());
    followBackTarget();
}

// A dismissal clears the screen's back actions, and a hidden one no longer gets the back key.
void Settings::handleScreenDismissed(const Handle<UISceneBase>& screen) {
    // Only the screen that holds the back action matters here; when another one closes, the action
    // stays where it is.
    if (!_backScreen || screen != _backScreen) return;
    _backScreen->RemoveBackActions(this);
    _backScreen = {};
    followBackTarget();
}

// The back key closes the drawer from whichever screen beneath it has the focus, not only from the one that had it
// when the drawer opened: that one may have closed since, and the menu's back asks to leave the game. A dialog over
// the drawer answers the key itself.
void Settings::followBackTarget() {
    const auto screens = uiSceneManager.get();
    const auto target = as<UISimpleSceneController>(screens ? screens->backTarget() : nullptr);
    // Pushing the action on the same screen again would leave two of them there.
    if (!target || target == _backScreen) return;
    const auto bar = getComponentInParent<UISimpleSceneController>();
    // With the bar's highest depth at 20, a target starting at 30 is a dialog over the drawer, and
    // the action stays where it was. A target starting at 10 lies beneath and gets it.
    if (bar && target->getLowestStackDepth() > bar->getHighestStackDepth()) return;
    // The former screen gives up the action first, so only one screen at a time can close the
    // drawer.
    if (_backScreen) _backScreen->RemoveBackActions(this);
    _backScreen = target;
    _backScreen->PushBackAction({this, &Settings::hideSettings});
}

void Settings::listLanguages() {
    const auto texts = locManager.get();
    std::vector<LanguageSettingsController::Data> rows;
    // The exclusion looks at the first half of the pair, while the row shows the second half and
    // compares it with the current language.
    for (const auto& [systemLanguage, code] : texts->supportedLanguages())
        if (!std::ranges::count(excludedLanguages, systemLanguage))
            rows.push_back({code, code == texts->currentLanguage(), {this, &Settings::onLanguageChanged}});
    languageItems->setData(std::move(rows));
}

// Sets a start value without telling the handler: it is disconnected before the value is set and
// connected after. In the other order, opening the drawer could save settings and report changes
// that the player never made. It also makes repeated calls harmless to the connection, which stays
// single.
template <class Handler>
void Settings::initToggle(const Handle<BelToggle>& toggle, bool isOn, Handler handler) {
    toggle->onValueChanged.disconnect(this);
    toggle->setIsOn(isOn);
    toggle->onValueChanged.connect(this, handler);
}

void Settings::initToggles() {
    const auto sound = soundManager.get();
    initToggle(musicToggle, sound->isMusicOn(), &Settings::onToggleMusic);
    initToggle(sfxToggle, sound->isSfxOn(), &Settings::onToggleSfx);
    // Shown as on only when both the player's own setting and the device allow it.
    initToggle(vibrationToggle, !clientSettings().vibrationOff && !systemForbidsVibration(),
               &Settings::onToggleVibration);
    // This toggle is the reverse of metricOn, and onToggleMetric turns it back the same way, so
    // the two negations must change together.
    initToggle(metricToggle, !clientSettings().metricOn, &Settings::onToggleMetric);
    initToggle(performanceModeToggle, displayManager->isHDModeSet(), &Settings::onTogglePerformanceMode);
    refreshTargetedAdsToggle();
}

void Settings::refreshTargetedAdsToggle() {
    const auto consent = personalizedAdsConsentManager.get();
    const bool gdpr = consent && consent->cmpGdprApplies();
    const auto state = loggedInUser()->targetedAdsConsentState;
    // At most one of the two rows is shown. Where the GDPR applies it is the consent form's row;
    // otherwise it is the toggle's, if the user's state allows the option. A missing consent
    // manager counts as the GDPR not applying.
    gadsRow->setActive(gdpr);
    targetedAdsRow->setActive(!gdpr && state->canShowTargetedAdsOption());
    // A hidden toggle is left as it is. When an update of the consent calls this, initToggle
    // brings the visible one into line without running onToggleTargetedAds.
    if (targetedAdsRow->activeSelf())
        initToggle(targetedAdsToggle, state->consentedToTargetedAds(), &Settings::onToggleTargetedAds);
}

void Settings::showPicture(const std::string& url) const {
    // A picture that fails to load is passed over in silence.
    if (profilePic) profilePic->getComponent<WebImage>()->setImageUrl(url).catch_(noOwner, [] {}).done();
}

void Settings::handleAccountStateUpdate() {
    userNameField->setText(currentUserName);
    genericAccountMgt->node()->show();
    genericAccountMgt->Initialize(authService->isAccountSecured());
}

void Settings::handleSocialInfoUpdate(const CurrentUserSocialInfoUpdatedEvent& event) {
    if (!event.socialUserInfo) return;
    currentUserName = event.socialUserInfo->name;
    showPicture(event.socialUserInfo->imageUrl);
    // Refreshes the name label and the account controls, but does not call create on the name
    // editor as refreshSettings does, so an edit in progress is not started over.
    handleAccountStateUpdate();
}

void Settings::onToggleMusic(bool isOn) {
    soundManager->setMusicState(isOn);
    reportSettingChanged("music", isOn ? "music_on" : "music_off");
}

void Settings::onToggleSfx(bool isOn) {
    soundManager->setSfxState(isOn);
    reportSettingChanged("sound_effects", isOn ? "sound_effects_on" : "sound_effects_off");
}

void Settings::onToggleVibration(bool isOn) {
    if (isOn && systemForbidsVibration()) {
        ShowSystemHapticSettingModal();
        // This is not the silent setter, so the handler can run again with false, and that run
        // stores the setting as off.
        return vibrationToggle->setIsOn(false);
    }
    // Here the device cannot say whether it forbids vibration, so the player is told of that
    // possibility, but the choice is still saved.
    if (isOn && !HapticsFactory::instance().CanReadSystemHapticsSetting()) ShowSystemHapticSettingModal();
    clientSettings().vibrationOff = !isOn;
    saveClientSettings().done();
}

void Settings::onToggleMetric(bool isOn) {
    clientSettings().metricOn = !isOn;
    saveClientSettings().done();
}

void Settings::onTogglePerformanceMode(bool isOn) {
    const auto display = displayManager.get();
    display->SetHDMode(isOn);
    if (const auto user = loggedInUser(); user && user->clientSettings) {
        // Stores what the display manager reports after the call, which need not be what was asked
        // for. Without a user or their settings the mode is still changed, just not saved.
        user->clientSettings->hdMode = display->isHDModeSet();
        saveClientSettings().done();
    }
    reportSettingChanged("hd_mode", isOn ? "performance_mode_on" : "performance_mode_off");
}

void Settings::SetPerformanceMode(bool isHdOn) {
    // Set silently, because the handler is called directly below; a setter that also raised the
    // change would run it twice.
    performanceModeToggle->setIsOnSilently(isHdOn);
    onTogglePerformanceMode(isHdOn);
}

// Turning the toggle off asks for confirmation before anything is sent, while turning it on takes
// effect at once. The service is told only after these checks.
Task<> Settings::onToggleTargetedAds(bool isOn) {
    if (!isOn) {
        GenericModalData dialog{.title = translate("settings.privacy.targeted-advertising-off-confirm-title"),
                                .message = translate("settings.privacy.targeted-advertising-off-confirm-body")};
        dialog.addButton("keep", translate("common.keep")).actionType = GenericButtonData::ActionType::REJECT;
        dialog.addButton("revoke", translate("common.revoke"));
        const DialogResult answer = co_await GenericPopup::show(dialog);
        // The drawer may have been destroyed while the dialog was open, and the toggle is used
        // next.
        if (!alive()) co_return;
        // Closing the dialog without a choice counts as keeping the consent, just like the keep
        // button. Setting the toggle back on can run this handler again with true.
        if (answer != "revoke") co_return targetedAdsToggle->setIsOn(true);
    } else if (loggedInUser()->targetedAdsConsentState->consentedToTargetedAds()) {
        // Catches the toggle being put back after a refused revocation: the consent still stands,
        // so there is nothing to report or send.
        co_return;
    }
    reportSettingChanged("targeted_ads", isOn ? "targeted_ads_on" : "targeted_ads_off");
    userService->updateTargetedAdsConsentState(isOn, false).done();
}

Task<> Settings::onLanguageChanged(Handle<LanguageSettingsController> row) {
    const InputLock lock("SWITCH_LANG_LOCK", BusyIndicator::Allowed);
    // The row is read before the wait and not used after it, so it does not matter if the list is
    // rebuilt meanwhile. The menu is told only once the new language is set.
    co_await gameLocManager->setLanguage(row->language());
    if (const auto menu = UIMainMenuController::Instance()) menu->onLanguageChanged();
}

void Settings::onGADSConsentPressed() {
    if (const auto consent = personalizedAdsConsentManager.get()) consent->showConsentSettings().done();
}

void Settings::onChangeImage() {
    profilePic->changeImage().done();
}

void Settings::onCustomerSupport() {
    zendService->sendHelpRequest();
}

void Settings::onManageAccount() {
    reportSettingsPageEntered("ACCOUNT_SECURITY");
    showIfBuilt("ui_modal_secureAccount").done();
}

void Settings::onDeleteAccount() {
    // Reported when the confirmation screen is asked for, so it says nothing about whether an
    // account is then deleted.
    reportSettingsPageEntered("DELETE_ACCOUNT");
    SceneUtils::LoadSceneAsyncAndShow<DeleteAccountConfirmationController>("ui_modal_accountDelete").done();
}

} // namespace tidelark
