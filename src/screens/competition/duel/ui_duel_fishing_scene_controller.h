// The duel's scene: the duel's driver, with the quick-chat panel, which it offers between casts and on the results.
#pragma once

#include "core/startup/needs.h"
#include "engine/object/containers.h"
#include "engine/tween/tween.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"

namespace tidelark {

class UserServiceApi;
class UIDuelChatController;
struct ChatMessage;

class UIDuelFishingSceneController : public DuelGameModeBaseDriver {
public:
    Handle<UIDuelChatController> chatController;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;

protected:
    void handleGameStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) override;
    void cleanup() override;

private:
    DESCRIBED;

    void handleChatBubbleShown(const Ref<ChatMessage>& message);
    void refreshChatVisibility() const;

    OrderedSet<std::int64_t> chatMessagesBeingShown;
    Handle<GameState> currentState;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
