// The screen of a lost fish. The player goes back to fishing, or pays to hook the same fish again.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class GotAwayState;
class Image;
class Label;

class UIGotAwayController : public UISimpleSceneController {
public:
    void SetState(const Handle<GotAwayState>& gotAwayState) { _gotAwayState = gotAwayState; }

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
};

} // namespace tidelark
