// What the settings and the profile tell analytics. Without that service they do nothing.
#pragma once

#include <string_view>

namespace tidelark {

void reportMenuEntered(std::string_view menu);
/// A page that is opened from the settings.
void reportSettingsPageEntered(std::string_view what);
void reportSettingChanged(std::string_view setting, std::string_view action);

} // namespace tidelark
