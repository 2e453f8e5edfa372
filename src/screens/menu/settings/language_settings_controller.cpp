/*
 * Binds one language to a list row: setData fills the row and starts listening to its toggle,
 * cleanup stops listening, and a switch to on passes the row to the callback in its data.
 */
#include "screens/menu/settings/language_settings_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/controls/toggle.h"

namespace tidelark {

DESCRIBE(LanguageSettingsController, Component) {
    FIELDS(languageLabel, toggle);
}

DESCRIBE(SettingsLanguageItems, SceneNodeDataSet) {}

void LanguageSettingsController::setData(const Data& data) {
    _data = data;
    // Set silently, so that filling a row does not count as a choice by the player.
    toggle->setIsOnSilently(data.isSelected);
    localizeText();
    toggle->onValueChanged.connect(this, &LanguageSettingsController::onToggleEvent);
}

void LanguageSettingsController::cleanup() {
    toggle->onValueChanged.disconnect(this);
}

void LanguageSettingsController::localizeText() {
    languageLabel->setText(translate("settings.language." + language()));
}

void LanguageSettingsController::onToggleEvent(bool isSelected) {
    if (isSelected) _data.onSelectCB(this);
}

} // namespace tidelark
