// Reports another player's name, picture or chat to the server, which decides what happens to them.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/service_exception.h"
#include "engine/async/promise.h"

#include <optional>

namespace tidelark {

enum class ReportedArea { PLAYER_PICTURE, PLAYER_NAME, GUILD_PICTURE, GUILD_NAME, CHAT };

struct FlaggedContentParams {
    std::string flaggedUserId;
    std::vector<ReportedArea> reasons;
    /// The reporter's own words.
    std::optional<std::string> notes;
    /// Where the report was made.
    std::optional<std::string> context;
};

struct AddFlaggedContentCommand : NonTransactionCommand {
    // The report screen tells the player that it did not go.
    static constexpr bool callerHandlesRefusal = true;
    struct Params {
        FlaggedContentParams flaggedContentParams;
    };
    struct Result {
        bool success = false;
        Ref<ServiceException> exception;
    };
};

class FlaggedContentServiceApi {
public:
    virtual ~FlaggedContentServiceApi() = default;
    virtual Task<Ref<AddFlaggedContentCommand::Result>> reportUserContent(std::string flaggedUserId,
                                                                          std::vector<ReportedArea> selectedReportAreas,
                                                                          std::optional<std::string> infoMessage,
                                                                          std::optional<std::string> context) = 0;
};

class FlaggedContentService final : public Object, public FlaggedContentServiceApi {
public:
    Task<Ref<AddFlaggedContentCommand::Result>> reportUserContent(std::string flaggedUserId,
                                                                  std::vector<ReportedArea> selectedReportAreas,
                                                                  std::optional<std::string> infoMessage,
                                                                  std::optional<std::string> context) override;
};

} // namespace tidelark
