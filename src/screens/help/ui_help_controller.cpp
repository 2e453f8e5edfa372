/*
 * Fills the help list and its page with translated texts, whose keys are built from a topic and
 * the name of a part.
 */
#include "screens/help/ui_help_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(UIHelpController, UISimpleSceneController) {
    FIELDS(title, subtitle, description);
    METHODS(goToDescription, resetTitle);
}

DESCRIBE(HelpItemController, Component) {
    FIELDS(title, subtitle, locPrefix);
}

namespace {

// The topic "casting" and the part "title" give the key "help.casting.title".
std::string helpText(const std::string& topic, const char* part) {
    return translate(fmt::format("help.{}.{}", topic, part));
}

} // namespace

Task<> UIHelpController::ShowAsync() {
    postAnalytics("enter-menu", {{"MENU", "HELP"}});
    return UISimpleSceneController::ShowAsync();
}

void UIHelpController::goToDescription(const std::string& topic) {
    title->setText(helpText(topic, "title"));
    subtitle->setText(helpText(topic, "subtitle"));
    description->setText(helpText(topic, "description"));
}

// Only the title goes back; the subtitle and the description keep the last topic's texts.
void UIHelpController::resetTitle() {
    title->setText(translate("help.title"));
}

// Reads the same keys as goToDescription, so an entry and its page agree when locPrefix equals the
// topic.
void HelpItemController::onCreate() {
    title->setText(helpText(locPrefix, "title"));
    subtitle->setText(helpText(locPrefix, "subtitle"));
}

} // namespace tidelark
