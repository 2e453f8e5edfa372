// Stands beside a screen's controller, and says how the header and the navigation bar look while it has the focus.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "gameplay/header_options.h"
#include "ui_framework/screens/screen_hooks.h"

namespace tidelark {

class FishingGameManager;
class HeaderNavOptions : public Component, public IHeaderOptionsSource {
public:
    /// That of its own node when empty.
    Handle<UISimpleSceneController> uiView;
    HeaderOptions options;

    /// Without the focus it does nothing: the options go out when the screen next gains it.
    void ActivateHeaderOptions() override;

    void onMainMenu() { select(HeaderState::Main_Menu); }
    void onCurrency() { select(HeaderState::Currency); }
    void onTitleCurrency() { select(HeaderState::Title_Currency); }
    void onTitleCurrency(std::string locKey);
    void onLocationCurrency() { select(HeaderState::Location_Currency); }
    void onUser() { select(HeaderState::User); }
    void onUserNoInput() { select(HeaderState::User_NoInput); }
    void onHidden() { select(HeaderState::Hidden); }
    void onCurrencyNoInput() { select(HeaderState::Currency_NoInput); }
    void onLocationNoBackButton() { select(HeaderState::Location_NoBackButton); }
    void onProfileInteractable() { select(HeaderState::Profile_Interactable); }
    void onFTUENoInput() { select(HeaderState::FTUE_NoInput); }

    void onNavBarShow() { select(NavBarState::Visible); }
    void onNavBarHidden() { select(NavBarState::Hidden); }
    void onNavBarShowNoInput() { select(NavBarState::Visible_NoInput); }

    void onCreate() override;

private:
    void select(HeaderState state);
    void select(NavBarState state);
    DESCRIBED;
    Needs<FishingGameManager> fishingGameManager;
};

} // namespace tidelark
