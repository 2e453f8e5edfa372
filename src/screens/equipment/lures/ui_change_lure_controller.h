// The lure picker: a carousel of the location's lures over the underwater view, and a panel about the one in the
// middle. Open it with navigation().goToLureScreen.
// Interface: the screens that lead to the lure picker find it open.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "screens/common/lure_screen_setup.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FTUEManager;
class FishServiceApi;
class FishingGameManager;
class GuidedStepsManager;
class InputLockManager;
class LureSchoolServiceApi;
class TournamentServiceApi;
class UISceneManager;
class BelGeneralScrollAdapter;
class BelGeneralScrollSnap;
class BelSlider;
class FishLocationSelector;
class Label;
class LureButtonController;
class LureButtonScrollModel;
class RodButtonController;
class UIStarLevelController;
class WebImage;
struct Fish;
struct UserLocation;
struct UserLure;

class UIChangeLureController : public UISimpleSceneController, public ILocalization {
public:
    using SetupData = LureScreenSetupData;
    struct LocationEvents {
        Event<> onLocationSelected;
    };

    /// Held while the view passes through the surface, down at the show and back up after the hide.
    static constexpr const char* LURE_TRANSITION_LOCK = "LURE_TRANSITION_LOCK";

    static Handle<UIChangeLureController> Instance();
    /// Showing, and not on its way out.
    bool isOpen() const;

    bool noUnderWaterTransition = false;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    Task<> DismissAsync() override;

    Task<> OnButtonEquipPressed();
    void OnLureButtonUpgradePressed() const;
    Task<> onRodButtonPressed();
    Task<> onGoFishingPressed();
    void OnLureButtonPressed(const Handle<LureButtonController>& button);
    void handleOnLureScrollViewIndexChanged(int index);
    void refreshUI();
    void localizeText() override { refreshUI(); }

    // The tutorial (change_lure_tutorial.cpp)

    /// Blocks everything but the upgrade button.
    void onFTUELureSelected() const;
    /// Lets the equip button through as well.
    void onFTUELureUpgraded() const;
    void removeFTUEInputLock() const;
    void onFtueFishButtonPressed() const;
    void onLureFtueComplete() const;

    void onCreate() override;
    void onDestroy() override;

private:
    DESCRIBED;

    /// The fish that the tutorial lists beside the generic one, and the one that it points at.
    struct TutorialList {
        std::vector<std::string> fishIds;
        std::string target;
    };

    void addLock() const;
    void removeLock() const;
    static Ref<UserLocation> selectedLocation();
    Ref<UserLure> highlightedLure() const;
    bool isEquipped(const std::string& fishId) const;

    void subscribe();
    Task<> goBack(Callback<Task<>()> backAction);
    Task<> dive();
    void surface();
    void handleUnderwaterTransitionDone();
    void handleLocationsUpdated();
    void cleanUp();

    void buildList(const std::optional<TutorialList>& tutorial);
    Task<> setScrollListData();
    int highlightedIndex() const;
    void setHighlightedItem(const std::string& fishId);

    // The panel (change_lure_panel.cpp)
    void showLocationImage() const;
    void showSelectedRod() const;
    void showLureState(const Ref<UserLure>& lure, bool caught) const;
    void showFish(const Fish& fish) const;
    void showLure(const UserLure& lure) const;

    static void resetOverrideSort(const Handle<Node>& sceneObject);
    void refreshFtueState();
    std::optional<TutorialList> tutorialList() const;
    void showClassicTutorial() const;
    void showDuelTutorial() const;
    void completeEquipStep(const std::string& fishId) const;

    Handle<Label> fishName, fishNameDescription, fishDescription, rarity, stamina, recordFish;
    Handle<Label> level, chance, weight, instances, upgradeCost;
    Handle<BelSlider> instancesSlider;
    Handle<UIStarLevelController> starLevel;
    Handle<RodButtonController> rodButton;
    Handle<WebImage> locationImage;
    Handle<FishLocationSelector> locationSelector;
    Handle<BelGeneralScrollAdapter> lureButtonScrollView;
    Handle<BelGeneralScrollSnap> lureButtonScrollSnap;
    Handle<Node> upgradeButton, equipButton, ftueinputblockInputBlocker;
    LocationEvents locationEvents;
    Event<> onDefaultNotFound, onCaughtNoInstances, onDefault, onEquipable, onUpgradable, onEquipableAndUpgradeable;
    Event<> isGeneric, isNotGeneric;
    Event<int> onRarity;
    Event<bool> onTournamentFish;
    Event<> isFTUEGeneric, isFTUEUpgradable, isFTUEEquipable, onFTUEUpgradeH2H, onFTUEUpgradeH2H2, onFTUEHasLure,
        onPostFtueLureTutorial;

    static inline thread_local Handle<UIChangeLureController> _instance;

    std::string highlightedLureFishId;
    std::vector<Ref<LureButtonScrollModel>> currentLureButtonScrollModels;
    /// Present while the dive is awaited.
    std::optional<Promise<>> transitionCompleteSource;
    bool needToUpdateClientSettings = false;
    bool isH2HLure2CompleteOnStart = false;
    bool leaving = false;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GuidedStepsManager> guidedStepsManager;
    Needs<InputLockManager> inputLockManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<TournamentServiceApi> tournamentService;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
