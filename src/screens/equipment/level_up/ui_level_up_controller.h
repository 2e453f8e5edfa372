// Celebrates one level gained: the features it opens, its rewards, and how near it brings the next location.
// UIUpgradeLureController::checkForLevelUp opens it.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <deque>

namespace tidelark {

class AssetManager;
class BelGeneralScrollAdapter;
class BelSlider;
class FTUEManager;
class FishServiceApi;
class Label;
class LevelUpFeatureDetailsController;
class LocationProgressRowScrollModel;
class ProfilePicController;
class RewardServiceApi;
class SocialUserServiceApi;
class Sprite;
class TournamentRewardItems;
class TweenGlyphNumericalValue;
class UISpriteManager;
struct FishingLocation;
struct LevelUpReward;

class UILevelUpController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<LevelUpReward> levelUpReward;
        bool isFtueComplete = false;
    };
    struct FeatureUnlockedDetails {
        std::string nameLocKey;
        Ref<Sprite> featureSprite;
    };
    struct ShowEvents {
        Event<> showDefault, showNewFeature, onLocationProgress, onLocationUnlockedScroll, showH2HFtue;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

    /// The template answers `showNewFeature` with `populateFeatureDetails`, and later with this again.
    void fireNextStateEvent() const;
    void populateFeatureDetails();
    /// The server has granted the rewards already: this only flies them into the header.
    Task<> onClaim();
    void onContinue() { Dismiss(); }

private:
    DESCRIBED;

    void showRewards() const;
    Task<> showPlayer();
    void queueFeatures();
    Task<> buildLocationList();
    Task<> showNewLocation();
    Task<> flyRewards() const;

    ShowEvents showEvents;
    Event<FeatureUnlockedDetails> featureUnlockedEvent;
    Handle<TournamentRewardItems> rewardItems;
    std::vector<Handle<LevelUpFeatureDetailsController>> unlockedSummaryItems;
    Handle<Label> userNameField, levelField, currentXPField, requiredXPField;
    Handle<ProfilePicController> profilePic;
    Handle<BelSlider> XPSlider;
    Handle<TweenGlyphNumericalValue> levelFieldTween;
    Handle<BelGeneralScrollAdapter> locationProgressScrollView;
    Event<Ref<Sprite>> onLocationImage;
    Event<std::string> onLocationName;

    Ref<LevelUpReward> levelUpReward;
    bool isFtueComplete = false;
    std::deque<FeatureUnlockedDetails> unlockedFeatures;
    Ref<LocationProgressRowScrollModel> focusLocation;
    /// The one that this level opens, if any.
    Ref<FishingLocation> newLocation;
    Needs<AssetManager> assetManager;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UISpriteManager> uiSpriteManager;
};

class LevelUpFeatureDetailsController : public Component {
public:
    struct FeatureUnlockedEvents {
        /// With a text key.
        Event<std::string> featureuUnlockedName;
        Event<Ref<Sprite>> featureUnlockedSprite;
    } featureUnlockedEvents;

    void setUnlockedDetails(const UILevelUpController::FeatureUnlockedDetails& details) const;
};

} // namespace tidelark
