// The bar over every other screen: the player, the counters and the way to the settings. Its look follows the
// HeaderNavOptions of the screen that has the focus.
// Other features reach its counters and its side panel as the HeaderBar of screens/common/header_bar.h.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "gameplay/header_options.h"
#include "screens/common/header_bar.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class BelSlider;
class CurrencyUpdateManager;
class HeaderNavSettingsController;
class Label;
class ProfilePicController;
class RectTransform;
class UISceneManager;
class UIUserProfileModalController;

class UIHeaderNavController : public UISimpleSceneController, public ILocalization, public HeaderBar {
public:
    /// One of the bar's navigation buttons was used.
    Signal<> headerButtonPressed;
    /// Opens the side panel, where the player changes name and picture.
    Event<> onOpenSidebar;

    /// Empty while there is no bar.
    static Handle<UIHeaderNavController> getInstance();

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void localizeText() override { showLocationName(); }
    void EnableVideoPlayer(bool enable) const;
    void SetPerformanceMode(bool isHDMode) const;
    void registerLocationSelector(const Handle<UISceneBase>& locationSelectController);

    // Counters (header_counters.cpp), as HeaderBar says.

    Task<> updateCoinUI(Origin origin, CancellationToken ct = {}) override;
    Task<> updateCoinUI(Origin origin, int additionalCoins, CancellationToken ct = {}) override;
    Task<> updateCoinUI(CancellationToken ct = {}) override;
    /// From an update with an origin until its coins have landed, also those of one that a newer update replaced.
    bool coinsFlying() const;
    Task<> updatePremiumUI(Origin origin, CancellationToken ct = {}) override;
    Task<> updatePremiumUI(Origin origin, int additionalPremium, CancellationToken ct = {}) override;
    Task<> updatePremiumUI(CancellationToken ct = {}) override;
    Task<> updateXpUI(Origin origin, CancellationToken ct = {}) override;

    Task<> RefreshCurrencyInstant(CancellationToken ct = {});
    Task<> RefreshXpInstant(CancellationToken ct = {});
    void RefreshUserLevelInstant();
    void showLevelBadge(int level) const override;

    void freezeAutoDecrementCoins() override { autoDecrementCoins = false; }
    void AdjustCoinsInstant(int64_t coinChange) override;
    void restoreAutoDecrementCoins() override;

    bool isCoinsSynced() const override;
    bool isPremiumSynced() const override;
    int64_t coinsNotShown() const override;
    int64_t premiumNotShown() const override;
    void openSidebar() override { onOpenSidebar(); }

    // Buttons

    void onProfileTap() { OpenProfile().done(); }
    Task<> OnProfileTapNoNameEdit();
    /// Empty while the game has no profile screen.
    Task<Handle<UIUserProfileModalController>> OpenProfile();
    void OnHelpTap();
    void OnStoreButtonPress();
    void OnGoToCoinStore();
    void OnGoToCashStore();
    void OnMessagesButtonPress();
    void OnCollectionsButtonPress();
    void OnPrivacyPolicyButtonPress();
    void OnTermsOfServiceButtonPress();
    void onBackButton();
    void onLocationShow();
    void onLocationHide();

    void onCreate() override;

private:
    DESCRIBED;

    enum class Currency { Coins, Cash };

    void HandleOptionsUpdated(const HeaderNavOptionsUpdatedEvent& event);
    void showLocationName() const;
    void showProfilePicture() const;
    void showTrophies() const;
    template <class Target>
    Task<> openMenuScreen(std::string sceneName);

    void HandleWalletUpdated();
    Task<> countTo(Currency currency, std::optional<Origin> origin, std::optional<int> gain, CancellationToken ct);
    Task<> fillOldLevel();
    Task<> glideXpBar(float xp);
    void showLevel();

    Event<> onMainMenu, onCurrency, onTitleCurrency, onLocationCurrency, onUser, onUserNoInput, onCurrencyNoInput,
        onFTUENoInput, onHidden, onLocationNoBackButton, onProfileInteractable;
    Event<> onUserLevelUpdated, onVirtualCurrencyUpdated, onPremiumCurrencyUpdated;
    Event<> toggleLocationButtonOff;

    Handle<Label> levelField, totalXP, locationName, titleField, trophyCount;
    Handle<BelSlider> xpSlider;
    Handle<ProfilePicController> profilePic;
    Handle<HeaderNavSettingsController> settingsController;
    Handle<Node> videoPlayer;
    Handle<CurrencyUpdateManager> xpUpdateManager, coinsUpdateManager, premiumUpdateManager;

    /// What the wallet held when last heard from, which the counters may not show yet.
    int64_t _currentVirtual = 0, _currentPremium = 0;
    std::optional<Task<>> _coinsFlight;
    /// What the bar shows.
    float _currentLevel = 0, _currentXp = 0;
    int _currentXpRequired = 0;
    bool autoDecrementCoins = true;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
