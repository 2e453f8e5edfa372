// The catch book of the selected location: its fish with their stars, and its star road. Both pay rewards.
// Interface: the menu, the navigation bar and profiles open the catch book.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "screens/equipment/collections/star_road.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UISceneManager;
class FishServiceApi;
class CollectionsManager;
class FishingGameManager;
class GameAssetManager;
class BelGeneralScrollAdapter;
class CollectionFishController;
class FishLocationSelector;
class Label;
class UIScrollViewPGO;
class WebImage;
struct UserLocation;

class UICollectionsController : public UISimpleSceneController, public ILocalization {
public:
    static constexpr auto scene = "ui_modalMenu_collections";

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;
    void localizeText() override;

    /// Claims the fish's next star reward, if it is earned.
    Task<> OnFishCollectionButtonPressed(Handle<CollectionFishController> cell);
    /// Leads to that fish's lure. Going back from there opens this screen again.
    Task<> OnFishSelected(Handle<CollectionFishController> cell);

    /// The template says that its content may appear. `onReady` follows once the content is there too.
    void onSafeToLoadContent();
    void checkReady();
    void refreshUI();

private:
    DESCRIBED;

    void refreshLocation();
    void refreshFishCollectionView();
    void onCollectionUpdated();
    /// The duel's results beneath, when they opened it from the rival's profile: the screen that shows the results
    /// state.
    Handle<UISceneBase> resultsBeneath() const;
    void keepToTheDuel();
    bool inDuel() const;
    Ref<UserLocation> selectedUserLocation() const;

    Event<> onReady;
    /// Shows its own close, where the navigation bar does not come with it.
    Event<> onOwnClose;
    /// The picker has done its work, whether or not the location changed.
    Event<> onLocationChosen;
    /// In a duel: the location is the match's, and the picker stays shut.
    Event<> onLocationFixed;
    Handle<WebImage> locationImage;
    Handle<Label> locationNameField;
    Handle<FishLocationSelector> locationSelector;
    Handle<BelGeneralScrollAdapter> starRoadScrollView;
    Handle<BelSlider> progressSlider, locationStarSlider;
    Handle<Label> maxStars, currentStars, totalPercent;
    Handle<UIScrollViewPGO> fishCollectionScrollView;
    Handle<RectTransform> fishCollectionTemplate;
    Handle<BelSlider> fishCaughtSlider;
    Handle<Label> fishCaughtField, totalFishField;

    StarRoad _road;
    Handle<UISceneBase> _results;
    bool isReady = false;
    bool isSafe = false;
    Needs<CollectionsManager> collectionsManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GameAssetManager> gameAssetManager;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
