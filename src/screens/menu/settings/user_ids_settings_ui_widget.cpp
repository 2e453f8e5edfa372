/*
 * Fills up to three label lines in stages: placeholders on creation, the versions once their
 * request ends, and the user id at login or whenever localizeText runs. The fetched versions are
 * kept in buildVersionData, so localizeText can rebuild the texts without a new request.
 */
#include "screens/menu/settings/user_ids_settings_ui_widget.h"

#include "assets/asset_manager.h"
#include "connection/config/build_versions_service.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "platform/phone/clipboard.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(UserIdsSettingsUIWidget, Component) {
    FIELDS(clientVersionTextField, serverVersionTextField, userIdTextField);
    METHOD(onCopyToClipboard);
    NEEDS(buildVersionsService);
}

namespace {

// Skips a label that is not wired, so callers need not check.
void showLine(const Handle<Label>& field, std::string_view labelKey, const std::string& value) {
    if (field) field->setText(translate(labelKey) + ": " + value);
}

} // namespace

void UserIdsSettingsUIWidget::onCreate() {
    const auto retrieving = translate("settings.retrieving");
    showVersions(retrieving, retrieving);
    showLine(userIdTextField, "settings.userID", translate("settings.unavailable-userID"));
    eventHub().subscribe<UserLoginEvent>(this, &UserIdsSettingsUIWidget::showUserId);
}

void UserIdsSettingsUIWidget::onStart() {
    // With neither version label wired there is nothing to show, and no request is made.
    if (clientVersionTextField || serverVersionTextField) fetchVersions().done();
}

Task<> UserIdsSettingsUIWidget::fetchVersions() {
    const auto request = buildVersionsService->getBuildVersions();
    // An empty outcome means success; after a failure buildVersionData stays empty, which
    // localizeText shows as the failed text.
    if (!co_await outcomeOf(request)) buildVersionData = request.result();
    if (alive()) localizeText();
}

void UserIdsSettingsUIWidget::localizeText() {
    if (const auto versions = buildVersionData) {
        showVersions(fmt::format("{}.{} D:{}", versions->clientVersion(), versions->clientBuildNumber,
                                 AssetManager::getManifestId()),
                     versions->serverVersion() + "." + versions->serverBuildNumber);
    } else {
        const auto failed = translate("settings.retrieving-failed");
        showVersions(failed, failed);
    }
    showUserId();
}

void UserIdsSettingsUIWidget::showVersions(const std::string& client, const std::string& server) const {
    showLine(clientVersionTextField, "settings.clientVersion", client);
    showLine(serverVersionTextField, "settings.serverVersion", server);
}

void UserIdsSettingsUIWidget::showUserId() const {
    // With nobody logged in the line keeps its present text, at first the placeholder from
    // onCreate.
    if (const auto user = loggedInUser()) showLine(userIdTextField, "settings.userID", user->id);
}

void UserIdsSettingsUIWidget::onCopyToClipboard() const {
    // Copies the line as shown, label and colon included, or empty text when the label is not
    // wired.
    phone<Clipboard>().setText(userIdTextField ? userIdTextField->text() : "");
}

} // namespace tidelark
