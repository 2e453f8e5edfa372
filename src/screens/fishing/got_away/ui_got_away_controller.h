// The screen of a lost fish. The player goes back to fishing, or pays to hook the same fish again.
#pragma once

#include "core/startup/needs.h"
#include "gameplay/states/got_away_state.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UISpriteManager;
class GameStateManager;
class FishingGameManager;
class FishServiceApi;
class Image;
class Label;
class UserServiceApi;

class UIGotAwayController : public UISimpleSceneController, public StateView<GotAwayState> {
public:
    void SetState(const Handle<GotAwayState>& gotAwayState) override { _gotAwayState = gotAwayState; }

    Task<> ShowAsync() override;

    void OnTap() const;
    void OnTryAgain();

private:
    DESCRIBED;

    void showPrice() const;
    /// Complete at once: the cast plays while the server answers.
    Task<> reHook();

    Event<> onFishEscaped, onLineBroke;
    Handle<Label> _price;
    Handle<Image> _currency;

    Handle<GotAwayState> _gotAwayState;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GameStateManager> gameStateManager;
    Needs<UISpriteManager> uiSpriteManager;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
