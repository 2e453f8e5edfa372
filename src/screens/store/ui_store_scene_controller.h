// The store: every section of the catalogue, the location chosen for location-bound packs, and the purchases. Every
// price is in the game's own currencies; the server decides each purchase.
// Interface: the menu and the navigation bar look for the store.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/time/date_time.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "screens/store/store_purchase.h"
#include "services/player/store/store_item_defn.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <map>

namespace tidelark {

class AnalyticsServiceApi;
class FatalMessageManager;
class FishServiceApi;
class FishingGameManager;
class GameDataServiceApi;
class LocationSelectModalController;
class LocationStoreSectionController;
class LureSchoolServiceApi;
class RewardSeasonServiceApi;
class RewardServiceApi;
class ScrollView;
class StoreItemController;
class StoreSectionController;
class StoreServiceApi;
class UserServiceApi;
struct OstrelUpdatedEvent;
struct StoreConfirmPurchaseSetupData;
struct StoreUserItemsUpdatedEvent;
struct User;

class UIStoreSceneController : public UISimpleSceneController, public ILocalization {
public:
    static constexpr auto purchaseLockKey = "STORE_PURCHASE_LOCK";

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;
    /// Builds the sections again, in the new language.
    void localizeText() override;

    /// Does nothing for a section that the store does not show.
    void gotoSection(StoreSection section);
    void gotoSection(const Handle<Node>& section);
    /// Follows a pending "store" link: "coins", "cash", or any other word for the special offers.
    void processDeepLink();
    void onChangeLocationPressed(StoreSection section);
    void onChangeLocationPressed(const Ref<StoreItemDefn>& item);

    /// The store's popup for a purchase that failed or was refused; none while `fatalMessages` handles a fatal error.
    static void showError(const Handle<FatalMessageManager>& fatalMessages, const Error& exception = {});

    // The purchase flow.
    void confirmPurchaseItem(const CurrencyPrice& price, const Ref<StoreItemDefn>& item);
    Ref<StoreConfirmPurchaseSetupData> getConfirmData(const CurrencyPrice& price, const Ref<StoreItemDefn>& item);
    void showBuyDailyLureModal(const Ref<StoreItemDefn>& item, const Handle<RectTransform>& origin);
    void determineActionForBoostPress(const Ref<StoreItemDefn>& item, const Handle<RectTransform>& origin);
    void showInfoModal(const Ref<StoreItemDefn>& item, const Handle<RectTransform>& origin);
    /// Ends when the rewards have been presented, or at once when the purchase could not start.
    Task<> doPurchase(CurrencyPrice price, Ref<StoreItemDefn> item, bool displayCurrencyEffectOnly,
                      Handle<RectTransform> effectOrigin);
    Task<> purchaseItem(CurrencyPrice price, Ref<StoreItemDefn> item);
    void applyPurchaseContext(const Ref<StoreItemDefn>& item) const;
    void finishWithRewardedItem(const Ref<StoreItemDefn>& item, const std::vector<Ref<RewardedItem>>& rewardedItems);

    /// The items of the last rebuild, by section, for journeys and tests.
    const std::vector<Ref<StoreItemDefn>>& storeItems() const { return _storeItems; }

private:
    DESCRIBED;

    using BuyAction = Action<const Ref<StoreItemDefn>&, const Handle<RectTransform>&>;

    void handleStoreItemsUpdated(const StoreUserItemsUpdatedEvent& event);
    void handleOstrelUpdated(const OstrelUpdatedEvent& event);
    void showFixedHeaders();
    void updateItems();
    void processContextualOfferRelatedItems();
    void fixUpLocationBasedItems(const std::vector<Ref<StoreItemDefn>>& items, const std::string& location) const;
    void updateLocationPackItems(LocationStoreSectionController& section,
                                 const std::vector<Ref<StoreItemDefn>>& items) const;
    void addItemsToSection(StoreSectionController& section, const Handle<Node>& tileTemplate,
                           const std::vector<Ref<StoreItemDefn>>& items);
    Handle<StoreSectionController> createSection(StoreSection section, const std::string& header);
    Handle<StoreSectionController> section(StoreSection section) const;
    /// Shows the section with the items, creating it on first use, or hides it when there are none.
    Handle<StoreSectionController> showSection(StoreSection kind, const std::string& header,
                                               const std::vector<Ref<StoreItemDefn>>& items);
    BuyAction buyActionFor(const StoreItemDefn& item);
    std::string chosenLocationFor(StoreSection section) const;
    void onLocationSelected(const std::string& locationId, StoreSection section);
    Task<> openLocationSelect(Ref<ISetupData> setup);
    Task<> purchaseNow(CurrencyPrice price, Ref<StoreItemDefn> item);
    void updateTimer();

    Handle<ScrollView> scrollRect;
    Handle<Node> contentTransform;
    Handle<Node> sectionTemplate, locationSectionTemplate;
    Handle<StoreSectionController> specialOffersSection, dailyLureSection, seasonPassOfferSection;
    Handle<Node> currencyTemplate, boostsPackTemplate, boostsTemplate, lureItemTemplate, lurePackTemplate,
        locationRodPackTemplate, locationLurePackTemplate, itemSpecialOfferTemplate;

    Needs<AnalyticsServiceApi> analyticsService;
    Needs<FatalMessageManager> fatalMessageManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GameDataServiceApi> gameDataService;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<RewardSeasonServiceApi> rewardSeasonService;
    Needs<RewardServiceApi> rewardService;
    Needs<StoreServiceApi> storeService;
    Needs<UserServiceApi> userService;
    std::vector<Ref<StoreItemDefn>> rewardSeasonItems;
    std::map<StoreSection, Handle<StoreSectionController>> storeSectionByEnum;
    std::vector<Ref<StoreItemDefn>> _storeItems;
    std::optional<Instant> dailyTimerExpire;
    Handle<LocationSelectModalController> locationSelectModal;
    bool locationSelectOpening = false;
    std::optional<GrantReveal> grantReveal;
    std::string locationLurePackRewardIdPrefix, locationRodPackRewardIdPrefix;
    std::string selectedLocationForLurePacks, selectedLocationForRodPacks, selectedLocationForSpecialOfferPacks;
    Ref<User> user;
    bool hideLocationPackIndividualPurchaseLimit = false;
    bool hideLocationPackGlobalPurchaseLimit = false;
};

} // namespace tidelark
