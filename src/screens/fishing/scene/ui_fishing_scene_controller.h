// The screen of solo fishing. It adds the duel tutorial's overlay, for a player who has yet to make its first catch.
// Interface: a duel looks for solo fishing.
#pragma once

#include "core/startup/needs.h"
#include "gameplay/drivers/fishing_game_mode_base_driver.h"

namespace tidelark {

class FTUEManager;
class UISceneManager;

class UIFishingSceneController : public FishingGameModeBaseDriver {
public:
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

private:
    void handleSceneHidden(const Handle<UISceneBase>& scene);
    Task<> showDuelTutorial();
    bool isDuelTutorialDue() const;

    Handle<UISceneBase> _h2hFtueUI;
    DESCRIBED;
    Needs<FTUEManager> ftueManager;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
