// Reports another player's picture, name or chat as inappropriate, with the reporter's own words, once they have
// confirmed that the report is made in good faith.
#pragma once

#include "core/startup/needs.h"
#include "social/messages/flagged_content_service.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <optional>
#include <vector>

namespace tidelark {

class BelToggle;
class TextInput;

class UIInappropriateContentController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        explicit SetupData(std::string flaggedUserId) : flaggedUserId(std::move(flaggedUserId)) {}

        std::string flaggedUserId;
        /// Ticked when the screen shows. Only the name and the picture have toggles.
        std::vector<ReportedArea> defaultSelectedReportedAreas;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void Dismiss() override;

    void onPlayerPicture(bool isOn) { onHandleSelectedReportArea(ReportedArea::PLAYER_PICTURE, isOn); }
    void onPlayerName(bool isOn) { onHandleSelectedReportArea(ReportedArea::PLAYER_NAME, isOn); }
    void onChat(bool isOn) { onHandleSelectedReportArea(ReportedArea::CHAT, isOn); }
    void onAcknowledgement(bool isOn) { onHandleSelectedAcknowledgeStatement(isOn); }
    void onHandleSelectedAcknowledgeStatement(bool selected) { isAcknowledgeStatementSelected = selected; }
    void onSubmit();

    const std::vector<ReportedArea>& selectedAreas() const { return selectedReportAreas; }

private:
    DESCRIBED;

    void onHandleSelectedReportArea(ReportedArea area, bool selected);
    void forceToggleSelected(ReportedArea area, bool selected) const;
    void onInfoMessageChanged(const std::string& text);

    Handle<BelToggle> playerPictureToggle, playerNameToggle;
    Handle<TextInput> inputField;

    std::string flaggedUserId;
    std::vector<ReportedArea> defaultSelectedReportedAreas;
    std::vector<ReportedArea> selectedReportAreas;
    std::optional<std::string> infoMessage;
    bool isAcknowledgeStatementSelected = false;
    Needs<FlaggedContentServiceApi> flaggedContentService;
};

} // namespace tidelark
