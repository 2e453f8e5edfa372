// One player of a duel: name, picture, the points on each of the two target fish, the total, the standing, the last
// kept fish, the boosts of the last cast and the chat bubble.
#pragma once

#include "core/startup/needs.h"
#include "engine/object/containers.h"
#include "engine/scene/component.h"

namespace tidelark {

class BoostTypeViewOnlyController;
class FTUEManager;
class FishDataManager;
class FishServiceApi;
class SocialUserServiceApi;
class Label;
class ProfilePicController;
class Sprite;
class TweenGlyphNumericalValue;
class UIDuelChatBubble;
class WebImage;
struct H2HChatMessagesUpdatedEvent;
struct H2HMatchSessionUpdatedEvent;
struct SocialUserInfo;

/// A player's points on one fish, against the other player's.
class UIDuelFishScore : public Component {
public:
    // One event per outcome of the comparison; a layout reacts to them instead of reading the
    // numbers.
    struct StateEvents {
        Event<> onDefaultCaught, onBetterCaught, onWorseCaught, onDefaultNotCaught, onWorseNotCaught, onScoreUpdated;
    } stateEvents;
    Handle<Label> fishNameField, fishScoreField;
    Handle<WebImage> fishImageField;
    Handle<TweenGlyphNumericalValue> fishPoints, totalPoints;
    Handle<Label> pointsPopup;

    const std::string& FishId() const { return fishId; }
    void setFishId(const std::string& id);
    // Shows the points at once, without holding a gain back.
    void setRecord(int points, int otherPlayerPoints);
    /// True when the gain waits for `updatePointsIfChanged` to be announced.
    bool setRecordToAnimate(int points, int otherPlayerPoints, int totalPointsValue);
    // Does nothing unless a gain is waiting.
    void updatePointsIfChanged();

private:
    DESCRIBED;

    void fireOutcome(int points, int otherPlayerPoints) const;
    void showCounts() const;

    // Raised by a rise in points and lowered only by updatePointsIfChanged.
    bool updatePoints = false;
    int currentPoints = 0;
    // The player's total over all fish as last given to setRecordToAnimate.
    int currentTotal = 0;
    std::string fishId;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
};

// Drives up to three UIDuelFishScore widgets for one player. Handles left empty are skipped, so
// different layouts can use only the parts they have.
class UIDuelUserWidget : public Component {
public:
    struct StateEvents {
        Event<> onDefault, onWinning, onLosing, onFish1Targeted, onFish2Targeted, onScoreUpdated;
    } stateEvents;
    struct CastEvents {
        Event<> onCatching, onCaught;
        // True when the cast carried at least one boost, false for a cast without any.
        Event<bool> onBoostsUsed;
    } castEvents;
    // When true, fish points tween and their gains wait to be announced; when false, they are set
    // directly.
    bool animatePointsUpdating = false;
    Handle<ProfilePicController> profilePic;
    Handle<Label> usernameField;
    Handle<TweenGlyphNumericalValue> totalScoreField;
    Handle<Label> totalScoreFieldResults, totalScorePopup;
    // The top and bottom widgets follow the target fish. currentFishScore follows the last kept
    // fish and is never in fishIdToScoreWidget, so updates by fish id pass it by.
    Handle<UIDuelFishScore> fishTopScore, fishBottomScore, currentFishScore;
    std::vector<Handle<BoostTypeViewOnlyController>> boostItems;
    Event<> onChatMessage;
    Handle<UIDuelChatBubble> chatBubble;
    // Stands in for the profile picture of the tutorial's opponent.
    Ref<Sprite> wrennaAvatar;

    void setUserId(const std::string& id, const Ref<SocialUserInfo>& socialUserInfo, bool localUser);
    void setUserInfo(const Ref<SocialUserInfo>& socialUserInfo);
    void setTopFish(const std::string& fishId);
    void setBottomFish(const std::string& fishId);
    // The id may come before a widget shows that fish: it is kept and compared again when a
    // session update brings the target fish.
    void setTargetFish(const std::string& fishId);
    /// Scores made up outside a match, as the tutorial's are.
    void setScore(const std::string& fishId, int thisPlayerScore, int otherPlayerScore);
    // Announces a gain in the total; the fish widgets announce their own.
    void updatePointsIfChanged();

    const std::string& UserId() const { return userId; }

    void onStart() override;

private:
    DESCRIBED;

    void handleMatchSessionUpdated(const H2HMatchSessionUpdatedEvent& event);
    void handleChatMessages(const H2HChatMessagesUpdatedEvent& event);
    void notifyTargetChanged() const;
    void showTotal(int total) const;
    void showStanding(int myTotal, int otherTotal) const;
    void mapFish(const Handle<UIDuelFishScore>& widget, const std::string& fishId);

    bool isSetup = false;
    // True until a session update has been handled in full; updates that arrive without a session
    // or user id do not count.
    bool justEntered = true;
    std::string userId;
    // Has at most one entry per widget, kept so by mapFish, and holds the top and bottom widgets
    // only.
    OrderedMap<std::string, Handle<UIDuelFishScore>> fishIdToScoreWidget;
    std::string fishTargetId;
    // The total at the last update, from which the next gain is measured.
    int currentTotalScore = 0;
    // Concerns the total only and is separate from the flag of the same name in each fish widget.
    bool updatePoints = false;
    Needs<FTUEManager> ftueManager;
    Needs<SocialUserServiceApi> socialUserService;
};

} // namespace tidelark
