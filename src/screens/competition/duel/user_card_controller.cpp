/*
 * Fills a player's card from two independent look-ups, one for the profile and one for the
 * summary, and reports the texts through content events. setUserId first checks that the player
 * belongs to the match and stores the figures they started with, then runs both look-ups side by
 * side. Figures carried by the match take the place of those in the fetched summary. setStats
 * later moves the card to new figures, still measuring the trophy change from the stored start.
 */
#include "screens/competition/duel/user_card_controller.h"

#include "connection/accounts/social_user_info.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/render/sprite.h"
#include "engine/strings/format.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "screens/competition/duel/ui_duel_chat.h"
#include "screens/competition/duel/ui_duel_user_widget.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {
DESCRIBE(UserCardController::ContentEvents) {
    FIELDS(onUserName, onWins, onLosses, onTrophiesDifference, onLevel);
}

DESCRIBE(UserCardController, Component) {
    FIELDS(contentEvents, trophyQty, profileImage, userScores, onChatMessage, chatBubble, wrennaAvatar);
    NEEDS(ftueManager, socialUserService, userService);
}

void UserCardController::onStart() {
    if (chatBubble) eventHub().subscribe<H2HChatMessagesUpdatedEvent>(this, &UserCardController::handleChatMessages);
}

void UserCardController::handleChatMessages(const H2HChatMessagesUpdatedEvent& event) {
    // The event fires only when the bubble reports a new message, so a list that brings nothing
    // new stays silent.
    if (chatBubble && chatBubble->showNewMessageInList(event.chatMessages, "")) onChatMessage();
}

// The parameters are taken by value because the coroutine goes on using them after it suspends,
// when a caller's references could be gone.
Task<> UserCardController::setUserId(std::string userId, Ref<H2HMatchSession> matchSession,
                                     Ref<MatchPlayerInfo> matchPlayerInfo) {
    // Late or malformed server data can name someone outside the match: the duel goes on without this card.
    if (matchSession && !findValue(matchSession->userIdToPlayerIndex, userId)) {
        logWarning("UserCardController: player '{}' is not in match '{}', the card stays closed", userId,
                   matchSession->matchInfo->id);
        node()->hide();
        co_return;
    }
    // Relies on the check above that the player is in the match. It has to happen before
    // showSummary starts, which reads these starting figures. Without a match, or without
    // overrides, the figures keep the values they had.
    startingStats = matchSession ? matchSession->getMatchPlayerInfo(userId)->h2hStatOverrides : nullptr;
    if (startingStats) {
        startingGamesWon = startingStats->wins;
        startingTrophies = startingStats->trophies;
        startingGamesLost = startingStats->losses;
    }
    if (chatBubble) chatBubble->setUserId(userId);
    // A look-up that fails leaves the card as it was.
    co_await whenAll(std::vector{outcomeOf(showProfile(userId)).then(noOwner, [](const Error&) {}),
                                 outcomeOf(showSummary(userId, matchPlayerInfo)).then(noOwner, [](const Error&) {})});
}

// All three conditions must hold, so the player's own card keeps its real name and picture during
// the tutorial.
bool UserCardController::showsScriptedOpponent(const std::string& userId) const {
    const auto tutorial = ftueManager.get();
    return tutorial->isH2hFtue() && userId != userService->getUserId() && !tutorial->isFTUEComplete();
}

Task<> UserCardController::showProfile(std::string userId) {
    const auto info = co_await socialUserService->getSocialUserInfo(userId);
    // The card may have been destroyed while the look-up ran, so this is tested before any member
    // is used.
    if (!alive() || !info) co_return;
    // The name is shortened on a copy, which leaves the object the service returned unchanged.
    auto copy = makeRef<SocialUserInfo>(*info);
    copy->name = NameUtil::trimToLength(copy->name, 14);
    showNameAndPicture(*copy, showsScriptedOpponent(userId));
    // The score widget gets the info already fetched, which spares it a look-up of its own.
    if (userScores) userScores->setUserId(userId, copy, userId == userService->getUserId());
}

void UserCardController::showNameAndPicture(const SocialUserInfo& info, bool scriptedOpponent) const {
    if (scriptedOpponent) {
        contentEvents.onUserName(translate("ftue.wrenna"));
        if (profileImage) profileImage->setSprite(wrennaAvatar);
        // The scripted opponent's real name and picture are never put on the card.
        return;
    }
    contentEvents.onUserName(info.name);
    if (profileImage) profileImage->setImageUrl(info.imageUrl).catch_(noOwner, [] {}).done();
}

Task<> UserCardController::showSummary(std::string userId, Ref<MatchPlayerInfo> matchPlayerInfo) {
    const auto fetched = co_await userService->getUserSummary(userId);
    if (!alive() || !fetched) co_return;
    // Copied because the match's figures are written over it below.
    auto summary = makeRef<UserSummary>(*fetched);
    if (matchPlayerInfo) {
        // The level comes from the match even when it carries no overrides for the other figures.
        summary->userLevel = matchPlayerInfo->userLevel;
        if (const auto& stats = matchPlayerInfo->h2hStatOverrides) {
            // Games played has to agree with the overridden figures: 12 wins and 8 losses give 20.
            summary->h2hGamePlayed = stats->wins + stats->losses;
            summary->h2hGamesWon = stats->wins;
            summary->trophies = stats->trophies;
        }
    }
    // The counter begins at the trophies held at the start, while the difference uses the
    // summary's. With 1200 at the start and 1230 in the summary, it reads 1200 beside +30, and a
    // later setStats tweens it upwards.
    if (trophyQty) trophyQty->setValue(float(startingStats ? startingTrophies : summary->trophies));
    showTrophiesDifference(summary->trophies);
    contentEvents.onLevel(formatNumber(summary->userLevel, "N0"));
    contentEvents.onWins(formatNumber(summary->h2hGamesWon, "N0"));
    contentEvents.onLosses(formatNumber(summary->h2hGamesLost(), "N0"));
}

// A loss already carries its minus sign, so only the other cases get a sign added: from 1200, 1185
// gives -15, 1230 gives +30 and 1200 gives +0.
void UserCardController::showTrophiesDifference(int trophies) const {
    const int difference = trophies - startingTrophies;
    contentEvents.onTrophiesDifference(difference < 0 ? formatNumber(difference, "N0")
                                                      : "+" + formatNumber(difference, "N0"));
}

// Leaves the starting figures alone, so repeated calls measure from the start of the match and not
// from the previous call.
void UserCardController::setStats(int trophies, int wins, int losses) {
    if (trophyQty) {
        trophyQty->TargetValue = trophies;
        trophyQty->OnTweenValue();
    }
    showTrophiesDifference(trophies);
    contentEvents.onWins(formatNumber(wins, "N0"));
    contentEvents.onLosses(formatNumber(losses, "N0"));
}

} // namespace tidelark
