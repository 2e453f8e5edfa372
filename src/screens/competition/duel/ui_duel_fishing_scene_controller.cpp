/*
 * Decides when the duel's quick-chat panel is offered. State changes and the player's own chat
 * messages both lead to refreshChatVisibility, which works out the answer afresh from the match
 * session, the current state and the messages still being shown. Code that changes one of these
 * inputs has to call it afterwards.
 */
#include "screens/competition/duel/ui_duel_fishing_scene_controller.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "gameplay/states/duel/duel_states.h"
#include "screens/competition/duel/ui_duel_chat.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user_service_api.h"

namespace tidelark {
namespace {

constexpr float ownMessageSeconds = 2;

} // namespace

DESCRIBE(UIDuelFishingSceneController, DuelGameModeBaseDriver) {
    FIELD(chatController);
    NEEDS(userService);
}

Task<> UIDuelFishingSceneController::SetupAsync(Ref<ISetupData> setupData) {
    UIDuelChatBubble::onChatBubbleShown.connect(this, &UIDuelFishingSceneController::handleChatBubbleShown);
    co_await DuelGameModeBaseDriver::SetupAsync(setupData);
    if (chatController) co_await chatController->init();
}

void UIDuelFishingSceneController::handleGameStateChanged(const Handle<GameState>& fromState,
                                                          const Handle<GameState>& toState) {
    DuelGameModeBaseDriver::handleGameStateChanged(fromState, toState);
    // Stored before the refresh, which reads it.
    currentState = toState;
    refreshChatVisibility();
}

void UIDuelFishingSceneController::cleanup() {
    // The signal is static and outlives the scene, so the connection has to be dropped here.
    UIDuelChatBubble::onChatBubbleShown.disconnect(this);
    DuelGameModeBaseDriver::cleanup();
}

void UIDuelFishingSceneController::handleChatBubbleShown(const Ref<ChatMessage>& message) {
    // Only the player's own messages take the panel away. The opponent's leave it as it is.
    if (!message || !message->sender || message->sender->id != userService->getUserId()) return;
    const auto id = message->id;
    // Each message runs its own 2 seconds. With one shown at 0 s and another at 1 s, the panel can
    // return at 3 s, not at 2 s.
    chatMessagesBeingShown.insert(id);
    // The call dies with the scene, so it never reaches a panel that has gone.
    realDelayedCall(this, ownMessageSeconds, [this, id] {
        chatMessagesBeingShown.erase(id);
        refreshChatVisibility();
    });
    refreshChatVisibility();
}

void UIDuelFishingSceneController::refreshChatVisibility() const {
    if (!chatController) return;
    const auto session = h2hService ? h2hService->getCurrentMatchSession() : nullptr;
    const bool offered = session && session->chatChannelSubscription && chatMessagesBeingShown.empty() &&
                         (is<DuelReadyState>(currentState) || is<DuelMatchResultsState>(currentState));
    // Called even when the answer has not changed, so show and hide must cope with being repeated.
    offered ? chatController->show() : chatController->hide();
}

} // namespace tidelark
