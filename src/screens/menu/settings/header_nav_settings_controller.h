// The settings panel. It is a part of the header bar, and reads every value anew each time it is shown.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

// Forward declarations are enough here, because these types appear only inside Handle and Needs or
// as a reference parameter.
class AuthServiceApi;
class BelToggle;
class DisplayManager;
class GameLocManager;
class ImagePicker;
class Label;
class LanguageSettingsController;
class LocManager;
class PersonalizedAdsConsentManager;
class SettingsLanguageItems;
class SocialAccountManagementController;
class SoundManager;
class UISceneBase;
class UISceneManager;
class UserNameController;
struct CurrentUserSocialInfoUpdatedEvent;
class UserServiceApi;
class ZendServiceApi;

// Holds no copy of any setting: the fields are handles, events, services, the user's name and the
// screen beneath, so a toggle handler learns the new state from isOn.
class HeaderNavSettingsController : public Component {
public:
    void InitSettings();
    void refreshSettings();
    void showSettings();
    void hideSettings();

    void onToggleMusic(bool isOn);
    void onToggleSfx(bool isOn);
    void onToggleVibration(bool isOn);
    /// The toggle is on for pounds.
    void onToggleMetric(bool isOn);
    void onTogglePerformanceMode(bool isOn);
    // Returns a task where the other toggle handlers return nothing, so its work may still be
    // running when the call comes back.
    Task<> onToggleTargetedAds(bool isOn);
    /// For the display manager's own choice.
    void SetPerformanceMode(bool isHdOn);

    void onGADSConsentPressed();
    void onChangeImage();
    void onCustomerSupport();
    void onManageAccount();
    void onDeleteAccount();

private:
    // Pairs with a DESCRIBE block that names members by identifier, so a renamed field, handler or
    // need has to be renamed there too.
    DESCRIBED;

    void listLanguages();
    void initToggles();
    // Handler is a template parameter, so a handler that returns a task, as onToggleTargetedAds
    // does, fits as well as one that returns nothing.
    template <class Handler>
    void initToggle(const Handle<BelToggle>& toggle, bool isOn, Handler handler);
    void showPicture(const std::string& url) const;
    void refreshTargetedAdsToggle();
    void handleAccountStateUpdate();
    void handleSocialInfoUpdate(const CurrentUserSocialInfoUpdatedEvent& event);
    void handleScreenShowing(const Handle<UISceneBase>& shown);
    void handleScreenDismissed(const Handle<UISceneBase>& screen);
    void followBackTarget();
    // Has the shape of LanguageRowData::onSelectCB, which a row calls with itself when its toggle
    // turns on; row->language() is then the chosen language.
    Task<> onLanguageChanged(Handle<LanguageSettingsController> row);

    Handle<UserNameController> userName;
    Handle<Label> userNameField;
    Handle<ImagePicker> profilePic;
    Handle<BelToggle> sfxToggle, musicToggle, metricToggle, vibrationToggle, targetedAdsToggle, performanceModeToggle;
    Handle<SettingsLanguageItems> languageItems;
    Handle<SocialAccountManagementController> genericAccountMgt;
    Handle<Node> targetedAdsRow, gadsRow;
    Event<> onShowSettings, onHideSettings;

    std::string currentUserName;
    /// The screen beneath the drawer whose back key closes it while it is out.
    Handle<UISceneBase> _backScreen;
    Needs<AuthServiceApi> authService;
    Needs<DisplayManager> displayManager;
    Needs<GameLocManager> gameLocManager;
    Needs<LocManager> locManager;
    Needs<PersonalizedAdsConsentManager> personalizedAdsConsentManager;
    Needs<SoundManager> soundManager;
    Needs<UISceneManager> uiSceneManager;
    Needs<UserServiceApi> userService;
    Needs<ZendServiceApi> zendService;
};

} // namespace tidelark
