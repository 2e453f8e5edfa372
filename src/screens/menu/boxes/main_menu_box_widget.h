// The base of the bag widgets that only listen while the main menu is up, so that what arrives during a cast is
// animated when the player can see it.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class MainMenuBoxWidget : public Component {
public:
    void onCreate() override;
    /// Goes quiet as when the menu is hidden; a medal still flying is dropped.
    void onDestroy() override { deactivate(); }

protected:
    /// When the menu first gains the focus after being shown. An override may subscribe to more.
    virtual void activate();
    /// When the menu has been hidden.
    virtual void deactivate();
    /// Also once after each activation.
    virtual void onBoxesUpdated() = 0;
    virtual void onPing() = 0;

private:
    void handleFocus(bool focused);

    bool _listening = false;
};

} // namespace tidelark
