// Lets the player choose how to sign in when the game cannot do so by itself. It closes when a login has completed.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class Label;
struct SocialUserInfo;

/// Can add a line that names the account which the device already knows.
class LoginButton : public Component {
public:
    Handle<Label> loginDetailsText;

    void initialize(const Ref<SocialUserInfo>& activeUserInfo) const;
};

class UILoginModalController : public UISimpleSceneController {
public:
    Handle<LoginButton> guestLoginButton;
    Handle<LoginButton> facebookLoginButton;
    Handle<Node> appleButtonContainer;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> DismissAsync() override;

    void OnClickLoginAsGuest() const;
    void OnClickLoginAsFacebook() const;
    void OnClickLoginAsApple() const;

    void onCreate() override;
};

} // namespace tidelark
