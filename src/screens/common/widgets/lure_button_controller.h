// Shows the lure for one fish, wherever lures appear. It writes its texts, bar and pictures itself, and leaves the look
// of its states to the template's events. The part `lure_button` is the usual look.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class AssetManager;
class DownloadAssetsController;
class FTUEManager;
class FishDataManager;
class FishServiceApi;
class FishingGameManager;
class Image;
class Label;
class LureButtonScrollModel;
class LureSchoolServiceApi;
class Slider;
class TournamentServiceApi;
class WebImage;
struct Fish;
struct StoreItemDefn;
struct UserLure;
struct UserLuresUpdatedEvent;

class LureButtonController : public Component, public ILocalization {
public:
    /// As a row of a list. It lets go of the model it had before.
    void setup(const Ref<LureButtonScrollModel>& rowModel);
    void setData(const Ref<Fish>& shownFish);
    void setData(const std::string& fishId);
    void localizeText() override;

    bool isUpgradeable() const { return _isUpgradeable; }
    /// The player owns it.
    bool isEquippable() const { return bool(userLure); }
    const Ref<Fish>& GetFishData() const { return fish; }

    void OnTap() { onTap(this); }
    void onUpgradePressed() const;
    void SetIsOn() const { isSelectedEvent(); }
    void SetIsOff() const { isNotSelectedEvent(); }
    void setIsNew(bool value) const { isNew(value); }
    void setFtueFishSelected();

    // Store tiles and lists call these on each of their widgets; a lure card has nothing to do for them.
    void setItemDefn(const Ref<StoreItemDefn>&) const {}
    void cleanup() const {}
    void EnableLayouting() const {}
    void DisableLayouting() const {}

    void onCreate() override;

private:
    DESCRIBED;

    Task<> showPicture();
    void showSelection() const;
    void showNewMark() const;
    void showChance() const;
    void showCopies();
    void RefreshLureInfo();
    void UpdateLureState() const;
    void showTutorialState() const;
    /// The fish whose lure the tutorial is about now. Empty once the duel tutorial has dealt with both of its lures.
    std::string tutorialFish(bool duelFlavour) const;
    void handleHighlighted();
    void handleLuresUpdated(const UserLuresUpdatedEvent& event);
    void handleLureHilite(const Ref<Fish>& highlighted) const;

    Handle<DownloadAssetsController> downloadAssetsController;
    Event<> isNotSelectedEvent, isSelectedEvent;
    /// The tutorial's lure, before and after the list has centred it.
    Event<> isFTUEEvent, isFTUESelectedEvent;
    Event<> isAvailableEvent, isLockedEvent, isAvailableButDisabled, isUpgradeableEvent;
    Event<bool> isNew, isTournamentFish;
    /// Counted from common as 0, so generic is -1.
    Event<int> onRarity;
    Event<> onChanceEnabled, onChanceDisabled;
    // A template may leave any of these out.
    Handle<Label> fishLevel, numLures, fishNameLabel, rarityLabel, chanceLabel, locationText;
    Handle<Slider> upgradeBar;
    Handle<Image> fishImage;
    Handle<WebImage> locationImage;

    Ref<Fish> fish;
    Ref<UserLure> userLure;
    Ref<LureButtonScrollModel> model;
    Action<Handle<LureButtonController>> onTap;
    bool _isUpgradeable = false;
    bool isFtueFishSelected = false;
    Needs<AssetManager> assetManager;
    Needs<FTUEManager> ftueManager;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
