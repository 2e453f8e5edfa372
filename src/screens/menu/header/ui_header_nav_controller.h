// The bar over every other screen: the player, the counters and the way to the settings. Its look follows the
// HeaderNavOptions of the screen that has the focus.
// Interface: the screens under the header refresh its counters.
//
// The counters show a spend at once, but a gain only when the screen that granted it asks:
//
//     if (const auto header = UIHeaderNavController::getInstance()) co_await outcomeOf(header->updateCoinUI(tile));
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "gameplay/header_options.h"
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

class UIHeaderNavController : public UISimpleSceneController, public ILocalization {
public:
    using Origin = Handle<RectTransform>;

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

    // Counters (header_counters.cpp). Each task first waits two frames for the wallet's news, and ends as Cancelled
    // when a newer update of the same counter replaces it.

    /// Flies from `origin` up to what the wallet holds, or by that much but never past it. Without an origin it only
    /// counts.
    Task<> updateCoinUI(Origin origin, CancellationToken ct = {});
    Task<> updateCoinUI(Origin origin, int additionalCoins, CancellationToken ct = {});
    Task<> updateCoinUI(CancellationToken ct = {});
    /// From an update with an origin until its coins have landed, also those of one that a newer update replaced.
    bool coinsFlying() const;
    Task<> updatePremiumUI(Origin origin, CancellationToken ct = {});
    Task<> updatePremiumUI(Origin origin, int additionalPremium, CancellationToken ct = {});
    Task<> updatePremiumUI(CancellationToken ct = {});
    /// After a level-up it fills the old level first.
    Task<> updateXpUI(Origin origin, CancellationToken ct = {});

    Task<> RefreshCurrencyInstant(CancellationToken ct = {});
    Task<> RefreshXpInstant(CancellationToken ct = {});
    void RefreshUserLevelInstant();
    /// The badge alone, for a level-up screen that celebrates a level the player has already passed.
    void showLevelBadge(int level) const;

    /// For a screen that lowers the counter itself, before the server has answered.
    void freezeAutoDecrementCoins() { autoDecrementCoins = false; }
    void AdjustCoinsInstant(int64_t coinChange);
    void restoreAutoDecrementCoins();

    bool isCoinsSynced() const;
    bool isPremiumSynced() const;
    /// How far each counter lags behind the wallet; 0 when it shows the wallet or more.
    int64_t coinsNotShown() const;
    int64_t premiumNotShown() const;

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
