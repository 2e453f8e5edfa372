/*
 * Keeps one player's side of a duel in step with match session events. handleMatchSessionUpdated
 * assigns the target fish to their score widgets, turns the player's casts and kept fish into
 * layout events, then sums both players' points and hands them on; setScore is a shorter path for
 * given numbers. Each UIDuelFishScore compares its points with the other player's and fires the
 * matching outcome. An animated gain is flagged first and announced by updatePointsIfChanged.
 * setUserId has to run before session updates have any effect, because they are ignored while the
 * user id is empty.
 */
#include "screens/competition/duel/ui_duel_user_widget.h"

#include "connection/accounts/social_user_info.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/render/sprite.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/widgets/boost_type_button_controller.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/competition/duel/ui_duel_chat.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "services/player/h2h/h2h_service_api.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(UIDuelFishScore::StateEvents) {
    FIELDS(onDefaultCaught, onBetterCaught, onWorseCaught, onDefaultNotCaught, onWorseNotCaught, onScoreUpdated);
}

DESCRIBE(UIDuelFishScore, Component) {
    FIELDS(stateEvents, fishNameField, fishScoreField, fishImageField, fishPoints, totalPoints, pointsPopup);
    METHODS(updatePointsIfChanged);
    NEEDS(fishDataManager, fishService);
}

DESCRIBE(UIDuelUserWidget::StateEvents) {
    FIELDS(onDefault, onWinning, onLosing, onFish1Targeted, onFish2Targeted, onScoreUpdated);
}

DESCRIBE(UIDuelUserWidget::CastEvents) {
    FIELDS(onCatching, onCaught, onBoostsUsed);
}

DESCRIBE(UIDuelUserWidget, Component) {
    FIELDS(stateEvents, castEvents, animatePointsUpdating, profilePic, usernameField, totalScoreField,
           totalScoreFieldResults, totalScorePopup, fishTopScore, fishBottomScore, currentFishScore, boostItems,
           onChatMessage, chatBubble, wrennaAvatar);
    METHODS(updatePointsIfChanged);
    NEEDS(ftueManager, socialUserService);
}

// One fish

void UIDuelFishScore::setFishId(const std::string& id) {
    // The same id again keeps the score on screen; only a change of fish puts the label back to 0.
    if (id == fishId) return;
    fishId = id;
    // An id the service does not know is still remembered, but the name and picture stay as they
    // were.
    const auto fish = fishService->getFish(id);
    if (fish) {
        if (fishImageField) fishImageField->setSprite(fishDataManager->GetFishSpriteFromFish(*fish));
        if (fishNameField) fishNameField->setText(fish->localizedName());
    }
    if (fishScoreField) fishScoreField->setText("0");
}

// Points above 0 stand for a caught fish. Against another player's 5, a score of 5 fires
// onDefaultCaught, 3 fires onWorseCaught, 0 fires onWorseNotCaught and 8 fires onBetterCaught; 0
// against 0 fires onDefaultNotCaught. Being ahead has one event only, since with scores of 0 or
// more the leader has caught something.
void UIDuelFishScore::fireOutcome(int points, int otherPlayerPoints) const {
    if (points == otherPlayerPoints) points > 0 ? stateEvents.onDefaultCaught() : stateEvents.onDefaultNotCaught();
    else if (otherPlayerPoints > points) points > 0 ? stateEvents.onWorseCaught() : stateEvents.onWorseNotCaught();
    else stateEvents.onBetterCaught();
}

// Tweens towards the stored numbers, so currentPoints and currentTotal must be set before the
// call.
void UIDuelFishScore::showCounts() const {
    if (fishPoints) {
        fishPoints->TargetValue = currentPoints;
        fishPoints->OnTweenValue();
    }
    if (totalPoints) {
        totalPoints->TargetValue = currentTotal;
        totalPoints->OnTweenValue();
    }
}

// Puts the points in place with setValue instead of a tween and never raises updatePoints, so this
// path adds nothing for updatePointsIfChanged to announce.
void UIDuelFishScore::setRecord(int points, int otherPlayerPoints) {
    if (fishScoreField) fishScoreField->setText(formatNumber(points, "N0"));
    fireOutcome(points, otherPlayerPoints);
    currentPoints = points;
    if (fishPoints) fishPoints->setValue(float(currentPoints));
    if (totalPoints) totalPoints->setValue(float(currentTotal));
}

bool UIDuelFishScore::setRecordToAnimate(int points, int otherPlayerPoints, int totalPointsValue) {
    // The comparison needs the old points, so it comes before they are overwritten. The flag
    // outlives the call: going from 10 to 25 returns true, and a repeated 25 still returns true
    // until updatePointsIfChanged has run.
    if (currentPoints < points) updatePoints = true;
    fireOutcome(points, otherPlayerPoints);
    currentPoints = points;
    currentTotal = totalPointsValue;
    showCounts();
    return updatePoints;
}

void UIDuelFishScore::updatePointsIfChanged() {
    if (!updatePoints) return;
    // The popup shows the fish's full points, not the difference: after a rise from 10 to 25 it
    // reads 25.
    if (pointsPopup) pointsPopup->setText(formatNumber(currentPoints, "N0"));
    showCounts();
    // Cleared first: a layout that answers the event by asking again must not loop.
    updatePoints = false;
    stateEvents.onScoreUpdated();
}

// The player

void UIDuelUserWidget::onStart() {
    // A widget laid out without a chat bubble has nothing to show messages in, so it does not
    // listen for them.
    if (chatBubble) eventHub().subscribe<H2HChatMessagesUpdatedEvent>(this, &UIDuelUserWidget::handleChatMessages);
}

// The name and picture come from the first source that applies: the tutorial's scripted opponent,
// the info passed in, or a look-up by id. The look-up answers later, and when it fails or finds
// nobody the fields stay as they were.
void UIDuelUserWidget::setUserId(const std::string& id, const Ref<SocialUserInfo>& socialUserInfo, bool localUser) {
    userId = id;
    if (chatBubble) chatBubble->setUserId(id);

    const auto tutorial = ftueManager.get();
    if (tutorial->isH2hFtue() && !tutorial->isPlayH2hMatchComplete() && !localUser) {
        if (usernameField) usernameField->setText(NameUtil::trimToLength(translate("ftue.wrenna"), 14));
        if (profilePic) profilePic->setSprite(wrennaAvatar);
    } else if (socialUserInfo) {
        setUserInfo(socialUserInfo);
    } else if (const auto social = socialUserService.get()) {
        social->getSocialUserInfo(id)
            .then(this,
                  [this](const Ref<SocialUserInfo>& info) {
                      if (info) setUserInfo(makeRef<SocialUserInfo>(*info));
                  })
            .catch_(noOwner, [] {})
            .done();
    }

    // The call may be repeated for the same widget; the flag keeps it from subscribing the handler
    // again.
    if (isSetup) return;
    isSetup = true;
    eventHub().subscribe<H2HMatchSessionUpdatedEvent>(
        this, &UIDuelUserWidget::handleMatchSessionUpdated,
        {this, [shown = id](const H2HMatchSessionUpdatedEvent&) { return !shown.empty(); }});
}

void UIDuelUserWidget::setUserInfo(const Ref<SocialUserInfo>& socialUserInfo) {
    if (!socialUserInfo) return;
    if (usernameField) usernameField->setPlainText(NameUtil::trimToLength(socialUserInfo->name, 14));
    // A picture that fails to load is ignored, and the name is shown regardless.
    if (profilePic) profilePic->setImageUrl(socialUserInfo->imageUrl).catch_(noOwner, [] {}).done();
}

void UIDuelUserWidget::mapFish(const Handle<UIDuelFishScore>& widget, const std::string& fishId) {
    if (!widget) return;
    // A widget shows one fish, so its old entry goes before the new one is added; otherwise points
    // for the former fish would still reach it. When targets a, b become b, a, the top widget
    // drops a and takes over b, then the bottom widget takes a, and both end up correctly mapped.
    for (auto entry = fishIdToScoreWidget.begin(); entry != fishIdToScoreWidget.end();)
        entry = entry->second == widget ? fishIdToScoreWidget.erase(entry) : std::next(entry);
    fishIdToScoreWidget[fishId] = widget;
    widget->setFishId(fishId);
}

void UIDuelUserWidget::setTopFish(const std::string& fishId) {
    mapFish(fishTopScore, fishId);
}

void UIDuelUserWidget::setBottomFish(const std::string& fishId) {
    mapFish(fishBottomScore, fishId);
}

void UIDuelUserWidget::setTargetFish(const std::string& fishId) {
    fishTargetId = fishId;
    notifyTargetChanged();
}

// Runs both when the target changes and when the fish on the widgets change, since either can
// arrive first. The top fish is tested first, and a target on neither widget fires nothing.
void UIDuelUserWidget::notifyTargetChanged() const {
    if (fishTopScore && fishTargetId == fishTopScore->FishId()) stateEvents.onFish1Targeted();
    else if (fishBottomScore && fishTargetId == fishBottomScore->FishId()) stateEvents.onFish2Targeted();
}

// The tweened counter has precedence; the plain results label is written only when there is no
// counter.
void UIDuelUserWidget::showTotal(int total) const {
    if (totalScoreField) {
        totalScoreField->TargetValue = total;
        totalScoreField->OnTweenValue();
    } else if (totalScoreFieldResults) {
        totalScoreFieldResults->setText(formatNumber(total, "N0"));
    }
}

// A tie such as 40 to 40 counts as the default standing, not as winning or losing.
void UIDuelUserWidget::showStanding(int myTotal, int otherTotal) const {
    if (myTotal == otherTotal) stateEvents.onDefault();
    else if (otherTotal > myTotal) stateEvents.onLosing();
    else stateEvents.onWinning();
}

void UIDuelUserWidget::handleMatchSessionUpdated(const H2HMatchSessionUpdatedEvent& event) {
    const auto& session = event.matchSession;
    if (!session || userId.empty()) return;
    // The target fish are assigned before any points are handed out, because the loop further down
    // finds its widgets by fish id. A list with one target changes the top widget only.
    if (session->selectedFishCompleteEvent) {
        const auto& targets = session->selectedFishCompleteEvent->targetFishIds;
        if (!targets.empty()) setTopFish(targets[0]);
        if (targets.size() > 1) setBottomFish(targets[1]);
        notifyTargetChanged();
    }
    // The widget may stand for either side: when its user is the session's opponent, the other
    // player is the local one.
    const std::string other = userId == session->opponentUserId ? session->localUserId : session->opponentUserId;
    const auto mine = session->getFishScores(userId);
    const auto theirs = session->getFishScores(other);

    bool caughtFish = false;
    for (const auto& matchEvent : event.matchEvents) {
        if (const auto cast = as<H2HPlayerCastEvent>(matchEvent); cast && cast->userId == userId) {
            castEvents.onCatching();
            // Each icon is set either on or off, so boosts from the previous cast do not stay lit.
            for (const auto& icon : boostItems)
                if (icon) cast->boosts.contains(icon->Boost()) ? icon->setOn() : icon->setOff();
            castEvents.onBoostsUsed(!cast->boosts.empty());
        } else if (const auto kept = as<H2HPlayerKeptFishEvent>(matchEvent); kept && kept->userId == userId) {
            // Only noted here. onCaught fires at the very end, when the points, total and standing
            // are already up to date.
            caughtFish = true;
            if (currentFishScore && kept->fishRecord && kept->fishRecord->castResult) {
                const auto& fishId = kept->fishRecord->castResult->fishId;
                currentFishScore->setFishId(fishId);
                // A fish for which the other player has no entry counts as 0 points for them.
                currentFishScore->setRecord(kept->fishRecord->totalPoints, valueOr(theirs, fishId, 0));
            }
        }
    }

    // The totals cover every fish in the session's scores, including those without a widget here.
    int myTotal = 0, otherTotal = 0;
    for (const auto& [fishId, points] : mine) myTotal += points;
    for (const auto& [fishId, points] : theirs) otherTotal += points;

    // Stays true once any fish widget holds a gain. In the loop the widget's call stands before
    // the `||`, so every widget is updated even after an earlier one has reported a gain.
    bool gainPending = false;
    for (const auto& [fishId, points] : mine) {
        const auto widget = valueOr(fishIdToScoreWidget, fishId);
        if (!widget) continue;
        const int otherPoints = valueOr(theirs, fishId, 0);
        // The first update after entering sets the points without animation, so points scored
        // before that are not held back as a fresh gain by the fish widgets.
        if (!animatePointsUpdating || justEntered) widget->setRecord(points, otherPoints);
        else gainPending = widget->setRecordToAnimate(points, otherPoints, myTotal) || gainPending;
    }

    if (totalScoreField) {
        totalScoreField->TargetValue = myTotal;
        totalScoreField->OnTweenValue();
        // Entering a match where either side already has points announces the score at once; at 0
        // to 0 it stays quiet.
        if (justEntered && (myTotal > 0 || otherTotal > 0)) stateEvents.onScoreUpdated();
    } else if (totalScoreFieldResults) {
        totalScoreFieldResults->setText(formatNumber(myTotal, "N0"));
    }
    // The total raises its own announcement only when no fish widget holds a gain. A total going
    // from 40 to 55 puts 15 in the popup; an equal or lower total changes neither popup nor flag.
    if (!gainPending && myTotal > currentTotalScore) {
        if (totalScorePopup) totalScorePopup->setText(formatNumber(myTotal - currentTotalScore, "N0"));
        updatePoints = true;
    }
    // Stored after the difference has been taken, as the base for the next gain.
    currentTotalScore = myTotal;
    showStanding(myTotal, otherTotal);
    // Cleared last, because both the loop over the fish and the total's announcement read it.
    justEntered = false;
    if (caughtFish) castEvents.onCaught();
}

// The one score serves as the fish's points and as the player's total. An id that is on neither
// widget changes nothing. With a previous total of 0, a score of 12 puts 12 in the popup and is
// announced before the call returns, unlike a gain from a session update, which waits.
void UIDuelUserWidget::setScore(const std::string& fishId, int thisPlayerScore, int otherPlayerScore) {
    const auto widget = valueOr(fishIdToScoreWidget, fishId);
    if (!widget) return;
    if (!animatePointsUpdating || justEntered) widget->setRecord(thisPlayerScore, otherPlayerScore);
    else widget->setRecordToAnimate(thisPlayerScore, otherPlayerScore, thisPlayerScore);
    showTotal(thisPlayerScore);
    if (thisPlayerScore > currentTotalScore) {
        if (totalScorePopup) totalScorePopup->setText(formatNumber(thisPlayerScore - currentTotalScore, "N0"));
        updatePoints = true;
    }
    currentTotalScore = thisPlayerScore;
    updatePointsIfChanged();
}

void UIDuelUserWidget::updatePointsIfChanged() {
    // Several gains before a call are announced as one event, and a further call without a new
    // gain does nothing.
    if (!updatePoints) return;
    updatePoints = false;
    stateEvents.onScoreUpdated();
}

void UIDuelUserWidget::handleChatMessages(const H2HChatMessagesUpdatedEvent& event) {
    // The results state gets no chat bubbles from this widget. Elsewhere onChatMessage fires only
    // if the bubble reports a new message.
    if (is<DuelMatchResultsState>(GameStateManager::currentGameState())) return;
    if (chatBubble && chatBubble->showNewMessageInList(event.chatMessages, "")) onChatMessage();
}

} // namespace tidelark
