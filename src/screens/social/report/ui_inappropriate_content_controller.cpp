/*
 * Collects a report about one player and sends it after the screen has closed. The toggle handlers
 * keep the list of reported areas and the text field keeps the optional message; onSubmit copies
 * these into a free-standing task and dismisses at once. That task holds the input lock during the
 * request, then tells the player how it went, and uses nothing of the controller.
 */
#include "screens/social/report/ui_inappropriate_content_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/text/text_input.h"
#include "platform/log.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/controls/bel_toggle.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(UIInappropriateContentController, UISimpleSceneController) {
    FIELDS(playerPictureToggle, playerNameToggle, inputField);
    METHODS(onPlayerPicture, onPlayerName, onChat, onAcknowledgement, onHandleSelectedAcknowledgeStatement, onSubmit,
            Dismiss);
    NEEDS(flaggedContentService);
}

namespace {

/// The player is thanked only once the server has the report; otherwise told that it did not go.
Task<> send(Handle<FlaggedContentServiceApi> reports, std::string flaggedUserId, std::vector<ReportedArea> areas,
            std::optional<std::string> infoMessage) {
    bool sent = false;
    {
        // The lock lasts only to the closing brace. Held any longer, it would still be in place
        // while the player has to answer the popup.
        const InputLock lock("REPORT_CONTENT_LOCK", BusyIndicator::Allowed);
        try {
            const auto result = co_await reports->reportUserContent(std::move(flaggedUserId), std::move(areas),
                                                                    std::move(infoMessage), std::nullopt);
            // An answer alone is not enough: it must be present, marked as a success and carry no
            // exception. Anything else, like a thrown error, leads to the failure popup.
            sent = result && result->success && !result->exception;
        } catch (const std::exception& error) {
            logWarning("The report was not sent: {}", error.what());
        }
    }
    if (sent) co_await GenericPopup::show(translate("profile.report.sent"), translate("profile.report.sent.body"));
    else co_await GenericPopup::show(translate("common.error"), translate("profile.report.failed"));
}

} // namespace

Task<> UIInappropriateContentController::SetupAsync(Ref<ISetupData> setupData) {
    // Without data of this type, both members keep the values they had.
    if (const auto given = ConvertSetupData<SetupData>(setupData)) {
        flaggedUserId = given->flaggedUserId;
        defaultSelectedReportedAreas = given->defaultSelectedReportedAreas;
    }
    if (inputField) {
        // Both events feed the same handler, so the stored message follows each change and is
        // taken once more when editing ends. Dismiss undoes both connections.
        inputField->onValueChanged.connect(this, &UIInappropriateContentController::onInfoMessageChanged);
        inputField->onEndEdit.connect(this, &UIInappropriateContentController::onInfoMessageChanged);
    }
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> UIInappropriateContentController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    for (const auto area : defaultSelectedReportedAreas) forceToggleSelected(area, true);
}

void UIInappropriateContentController::forceToggleSelected(ReportedArea area, bool selected) const {
    // The toggle's own handler ticks the area.
    if (area == ReportedArea::PLAYER_NAME && playerNameToggle) playerNameToggle->setIsOn(selected);
    else if (area == ReportedArea::PLAYER_PICTURE && playerPictureToggle) playerPictureToggle->setIsOn(selected);
    else throw InvalidArgument("reportedArea");
}

void UIInappropriateContentController::onHandleSelectedReportArea(ReportedArea area, bool selected) {
    // Each area is held at most once: ticking one already listed, or unticking one that is not,
    // changes nothing. This matters because preselected toggles arrive through the same path as
    // taps.
    const auto found = std::ranges::find(selectedReportAreas, area);
    if (selected && found == selectedReportAreas.end()) selectedReportAreas.push_back(area);
    else if (!selected && found != selectedReportAreas.end()) selectedReportAreas.erase(found);
}

void UIInappropriateContentController::onInfoMessageChanged(const std::string& text) {
    // An emptied field counts as no message, not as an empty one.
    infoMessage = text.empty() ? std::nullopt : std::optional(text);
}

void UIInappropriateContentController::onSubmit() {
    // Until the statement is acknowledged, a press does nothing and the screen stays open.
    if (!isAcknowledgeStatementSelected) return;
    // The arguments are copied into the task, which is why the screen can be dismissed right after
    // without waiting for the answer.
    send(flaggedContentService.get(), flaggedUserId, selectedReportAreas, infoMessage).done();
    Dismiss();
}

// An error while disconnecting is logged and goes no further, so the base class still closes the
// screen.
void UIInappropriateContentController::Dismiss() {
    try {
        if (inputField) {
            inputField->onValueChanged.disconnect(this);
            inputField->onEndEdit.disconnect(this);
        }
    } catch (const std::exception& error) {
        logError("UIInappropriateContentController.Dismiss: ex = {}", error.what());
    }
    UISimpleSceneController::Dismiss();
}

} // namespace tidelark
