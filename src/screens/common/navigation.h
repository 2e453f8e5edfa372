// Going from one screen to another, and what waits on the way back to the menu. The flow, which alone may know every
// screen, implements it; the fishing loop and the screens reach it through navigation(). See docs/flow.md.
#pragma once

#include "engine/async/promise.h"

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace tidelark {

class UIStoreSceneController;
struct ISetupData;
struct TackleBoxInfoSetupData;
struct User;
enum class LureSchoolUnlock;

enum class StoreSection {
    DAILY_LURES,
    RODS,
    LURES,
    BOOSTS,
    PREMIUM,
    COINS,
    TICKETS,
    SPECIAL_OFFER,
    WATCH_AND_EARN,
    VANTOR_PASS,
    LOCATIONRODS,
    LOCATIONLURES
};

class Navigation {
public:
    virtual ~Navigation() = default;

    // Screens (screen_navigation.cpp)

    /// Returns to the ready state, which brings up the menu.
    virtual void loadMainMenu() = 0;
    /// Only when nothing would be left once the screens of these classes have gone.
    virtual void preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads = {}) = 0;
    virtual Task<> gotoDuel(Ref<ISetupData> setupData = {}) = 0;
    /// These two first travel to the location that the set-up data names.
    virtual Task<> goToRodScreen(Ref<ISetupData> setupData = {}) = 0;
    virtual Task<> goToLureScreen(Ref<ISetupData> setupData = {}) = 0;
    /// Empty when the store could not be opened, which the player is told.
    virtual Task<Handle<UIStoreSceneController>> gotoStore(std::optional<StoreSection> section = {},
                                                           bool showNavBar = false) = 0;
    virtual Task<> dismissEventsListUI() = 0;
    virtual Task<> dismissEventsUI() = 0;
    virtual Task<> dismissAllEventsUI() = 0;
    virtual void showTackleBoxInfo(const Ref<TackleBoxInfoSetupData>& setupData) = 0;
    /// Through the navigation bar where there is one, so that its other buttons replace them; nothing when they are
    /// open already.
    virtual Task<> openCollections() = 0;
    /// Whether the menu is up, or the navigation bar shows one of its pages.
    virtual bool menuOrBarPageShown() = 0;
    /// The upgrade of the player's lure for that fish; with `processRewards`, what the upgrade grants is shown after.
    virtual Task<> upgradeLure(std::string fishId, bool processRewards) = 0;
    /// What the lure school still locks, and how to open it.
    virtual void showFeatureLocked(LureSchoolUnlock feature) = 0;

    // What is waiting at boot and on each return to the menu (pop_up_sequence.cpp)

    /// Ends at once while another call is still working through it.
    virtual Task<> processModals(bool fromBoot = false) = 0;

    // Questions and links (prompts.cpp)

    virtual Task<> showRateUsModalIfAllowed() = 0;
    /// Rejects when the question was due and could not be asked.
    virtual Task<> showTargetedAdsModalIfNeeded(Ref<User> user) = 0;
    /// A web address goes to the browser; anything else is a deep link.
    virtual Task<> loadHyperlink(const std::string& link) = 0;
    virtual Task<> loadInternalHyperlink(const std::string& link) = 0;
};

/// The flow's. Throws a NullReference in a program without the flow.
Navigation& navigation();
/// The flow names its own as the program starts; it is made at the first call.
void provideNavigation(Navigation& (*provider)());

} // namespace tidelark
