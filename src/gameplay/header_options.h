// How a screen wants the header and the navigation bar to look while it has the focus.
#pragma once

#include "core/events/event_hub_event.h"

#include <string>

namespace tidelark {

enum class HeaderState {
    Main_Menu,
    Currency,
    Title_Currency,
    Location_Currency,
    User,
    Hidden,
    Currency_NoInput,
    User_NoInput,
    Location_NoBackButton,
    Profile_Interactable,
    FTUE_NoInput
};

enum class NavBarState { No_Change, Visible, Hidden, Visible_NoInput };

struct HeaderOptions {
    HeaderState headerState = HeaderState::Main_Menu;
    NavBarState navBarState = NavBarState::No_Change;
    /// Shown in `Title_Currency` only.
    std::string titleLocKey = "common.title";
};

/// A late subscriber is not told the last options.
struct HeaderNavOptionsUpdatedEvent : EventHubEvent {
    HeaderOptions options;
};

} // namespace tidelark
