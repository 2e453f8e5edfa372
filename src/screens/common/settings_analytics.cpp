/*
 * Turns menu visits and setting changes into analytics events, copying the text views into strings
 * for the event's fields.
 */
#include "screens/common/settings_analytics.h"

#include "analytics/analytics_service_api.h"

namespace tidelark {

void reportMenuEntered(std::string_view menu) {
    postAnalytics("enter-menu", {{"MENU", std::string(menu)}});
}

// Shares its event name with reportMenuEntered; WHAT tells the settings pages apart.
void reportSettingsPageEntered(std::string_view what) {
    postAnalytics("enter-menu", {{"MENU", "settings"}, {"WHAT", std::string(what)}});
}

void reportSettingChanged(std::string_view setting, std::string_view action) {
    postAnalytics("change-settings", {{"SETTING", std::string(setting)}, {"ACTION", std::string(action)}});
}

} // namespace tidelark
