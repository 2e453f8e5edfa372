/*
 * Describes the header options and their two enums; the enumerator lists repeat the header's by
 * hand, so a new value goes into both.
 */
#include "gameplay/header_options.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(HeaderState, Main_Menu, Currency, Title_Currency, Location_Currency, User, Hidden, Currency_NoInput,
              User_NoInput, Location_NoBackButton, Profile_Interactable, FTUE_NoInput);
DESCRIBE_ENUM(NavBarState, No_Change, Visible, Hidden, Visible_NoInput);

DESCRIBE(HeaderOptions) {
    FIELDS(headerState, navBarState, titleLocKey);
}

} // namespace tidelark
