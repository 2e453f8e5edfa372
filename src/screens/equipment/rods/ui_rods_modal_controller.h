// The rods of the selected location: one on display, with its stats and perks, above the lists of all of them. Three
// further views trade rods in, redraw perks and assign lures. The template switches between the views.
// Interface: the navigation bar opens the rods.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class RodRenderingController;
class FishingGameManager;
class FishDataManager;
class FishServiceApi;
class AssignLureGridViewModel;
class AssignedRodsSlotController;
class BelGeneralScrollAdapter;
class Label;
class RodPerkRowController;
class RodSelectableController;
class RodUpgradeDetailsController;
class RodsScrollViewModel;
class SceneNodeStateManager;
class SimpleBaseModel;
class SkinnedMeshRenderer;
class UserServiceApi;
struct Fish;
struct UserLocation;
struct UserRod;

class UIRodsModalController : public UISimpleSceneController, public ILocalization {
public:
    struct SetupData : ISetupData {
        /// When empty, the rod of the lure on the line.
        std::string rodId;
        /// The scene to make active afterwards. Taken only together with a `rodId`.
        Handle<Scene> _priorActiveSceneOverride;
        /// Where goToRodScreen travels first.
        std::string locationId;
    };
    struct StateEvents {
        Event<> OnRodShow, OnRodShowNotUpgradeable, OnRefreshRod, OnRefreshRodNotUpgradeable, OnRefreshLocation;
        Event<bool> OnNoInactiveRods;
    };
    struct UpgradeEvents {
        Event<> OnViewUpgrade, OnUpgradeReady, OnUpgradePreview, OnUpgradePreviewDismiss;
        Event<bool> OnUpgradePreviewButtonEnabled;
        /// A slot is free, and there is no rod to put into it.
        Event<bool> OnNoCandidates;
    };
    struct ContentEvents {
        Event<int> OnRodRarity;
        Event<bool> newActiveRods, newInactiveRods;
        Event<std::string> newActiveRodsCount, newInactiveRodsCount;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    void refreshUI();
    void localizeText() override;
    void refreshRodLevel() const;
    void refreshRodList();
    void showDefaultState() const;
    void OnRodSelected(const Handle<RodSelectableController>& thumbnail);
    void onInfoButton() const;

    // The model (rods_showroom.cpp)

    void OnBackgroundReady() { refreshAndFixRodModel(false, true); }
    void refreshRodModel() { refreshAndFixRodModel(false, false); }
    void refreshAndFixRodModel(bool locationChanged, bool fixLighting);
    void OnFinishedWithRod() const;

    // Trading in (rods_trade_in.cpp)

    void OnUpgradeRodButtonPressed();
    /// Previews the candidate.
    void OnAssignRodToSlot(const Handle<RodSelectableController>& thumbnail);
    void selectPreviousUpgradePreview() { populateRodPreview(currentUpgradePreviewIndex - 1); }
    void selectNextUpgradePreview() { populateRodPreview(currentUpgradePreviewIndex + 1); }
    /// Puts the previewed candidate into the next slot.
    void performRodAssignment();
    void onRodUpgradeDetailsDismissed() const;
    void OnRemoveRodFromSlot(const Handle<RodSelectableController>& thumbnail);
    Task<> OnPerformUpgradeButtonPressed();
    void OnUpgradeAnimationComplete() const { showDefaultState(); }

    // Redrawing perks (rods_redraw.cpp)

    void OnRedrawPerksButtonPressed() { pushReturnToDefaultView(); }
    /// `level` is the slot, counted from 0.
    void reRollPerk(int level) { offerRedraw(level, false); }
    void reRollPerkBulk(int level) { offerRedraw(level, true); }

    // Assigning lures (rods_assign_lures.cpp)

    void OnAssignLuresButtonPressed();
    void refreshAssignedLuresList();
    Task<> OnApplyLureAssignment();

    void onDestroy() override;

private:
    DESCRIBED;

    using RodModels = std::vector<Ref<RodsScrollViewModel>>;

    bool areListsInitialized() const;
    bool isAtTopLevel() const;
    std::vector<Ref<UserRod>> rodsById() const;
    void refreshLocationReference();
    void refreshRodStats() const;
    void refreshNewRodMarks() const;
    void handleLocationsUpdated();
    void handleRodsOrLuresUpdated();
    void pushReturnToDefaultView();
    void stopListening();

    void handleSceneLoaded(const Handle<Scene>& scene);

    void resetUpgradeUI(bool setCardStates);
    /// Writes the cards again, keeping the slots that the player has filled.
    void showUpgradeCards(bool setCardStates) const;
    void refreshAssignedRodsUI();
    void populateRodPreview(int index);
    bool hasFreeSlot() const;
    void setUpgradeState() const;

    void offerRedraw(int slot, bool isBulk);
    Task<> redraw(int slot, bool isBulk);
    Task<> displayResultsForPerkRow(Handle<RodPerkRowController> row, std::vector<float> results, bool isBulk);

    std::vector<Ref<SimpleBaseModel>> buildLureSection(const std::vector<Ref<Fish>>& fish, int columns,
                                                       const std::string& headerTemplate,
                                                       const std::string& rowTemplate);

    /// The model is drawn on this node's layer.
    Handle<Node> rodContainer;
    Handle<Label> locationTitle, rodLevel, rodBonus, instantCatchChance, upgradeRequirements;
    /// Its states count from level 1.
    Handle<SceneNodeStateManager> perksStateManager;
    std::vector<Handle<RodPerkRowController>> perkRows;
    Handle<BelGeneralScrollAdapter> rodsScrollAdapter, unassignedRodsScrollAdapter, assignLuresGridScrollAdapter,
        assignRodsScrollAdapter;
    std::vector<Handle<AssignedRodsSlotController>> rodSlots;
    Handle<RodUpgradeDetailsController> currentRodUpgradeDetails, nextRodUpgradeDetails, upgradedRodDetails,
        previewRodDetails;
    StateEvents stateEvents;
    UpgradeEvents upgradeEvents;
    ContentEvents contentEvents;
    int autoAssignedColumns = 5;
    int manualAssignedColumns = 3;
    std::string autoAssignedRowTemplate = "ui_rods_lureGridRow_autoAssigned";
    std::string manualAssignedRowTemplate = "ui_rods_lureGridRow";
    std::string autoAssignedHeaderTemplate = "ui_rods_header_auto";
    std::string manualAssignedHeaderTemplate = "ui_rods_header_manual";

    std::string selectedLocationId;
    Ref<UserLocation> selectedUserLocation;
    Ref<UserRod> selectedUserRod;
    /// The active rods are those that carry a lure; `rodsScrollData` holds both kinds.
    RodModels rodsScrollData, activeRods, inactiveRods;

    /// The ids of the rods to trade in, as they were chosen.
    std::vector<std::string> assignedRods;
    RodModels eligibleRodsForTradeInScrollData;
    int currentUpgradePreviewIndex = 0;
    std::vector<Ref<AssignLureGridViewModel>> assignedLureData;

    Handle<SkinnedMeshRenderer> rodMeshRenderer;
    Handle<Scene> _priorActiveScene, _priorActiveSceneOverride, _gameSceneScene;
    Needs<FishServiceApi> fishService;
    Needs<FishDataManager> fishDataManager;
    Needs<FishingGameManager> fishingGameManager;
    Needs<RodRenderingController> rodRenderingController;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
