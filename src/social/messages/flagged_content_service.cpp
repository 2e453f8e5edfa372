/*
 * Packs a report on a player into one command and hands the server's answer back to the caller
 * unread.
 */
#include "social/messages/flagged_content_service.h"

#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"

namespace tidelark {

// Lists the same five names as the enum in the header; a new area has to be added in both places.
DESCRIBE_ENUM(ReportedArea, PLAYER_PICTURE, PLAYER_NAME, GUILD_PICTURE, GUILD_NAME, CHAT);

DESCRIBE(FlaggedContentParams) {
    FIELDS(flaggedUserId, reasons, notes, context);
}

DESCRIBE(AddFlaggedContentCommand::Params) {
    FIELD(flaggedContentParams);
}

DESCRIBE(AddFlaggedContentCommand::Result) {
    FIELDS(success, exception);
}

// A refused report can still arrive as an ordinary result, so the caller has to look at `success`
// and `exception` and not take a finished task for an accepted report.
Task<Ref<AddFlaggedContentCommand::Result>>
FlaggedContentService::reportUserContent(std::string flaggedUserId, std::vector<ReportedArea> selectedReportAreas,
                                         std::optional<std::string> infoMessage, std::optional<std::string> context) {
    return runCommand<AddFlaggedContentCommand>({{.flaggedUserId = std::move(flaggedUserId),
                                                  .reasons = std::move(selectedReportAreas),
                                                  .notes = std::move(infoMessage),
                                                  .context = std::move(context)}});
}

} // namespace tidelark
