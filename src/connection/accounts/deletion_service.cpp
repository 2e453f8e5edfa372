#include "connection/accounts/deletion_service.h"

#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"

namespace tidelark {

struct RequestAccountDeletionCommand : ClientCommand {
    struct Params {
        bool doDeletion = false;
    };
};

struct GetAccountDeletionStatusCommand : ClientCommand {
    struct Result {
        Ref<UserDeletionStatus> status;
    };
};

DESCRIBE_ENUM(DeletionState, NONE, PENDING, DELETED);

DESCRIBE(UserDeletionStatus) {
    FIELDS(state, scheduledTime);
}

DESCRIBE(RequestAccountDeletionCommand::Params) {
    FIELD(doDeletion);
}

DESCRIBE(GetAccountDeletionStatusCommand::Result) {
    FIELD(status);
}

Task<> DeletionService::requestUserDeletion() {
    return runCommand<RequestAccountDeletionCommand>({.doDeletion = true});
}

Task<> DeletionService::cancelUserDeletionRequest() {
    return runCommand<RequestAccountDeletionCommand>({.doDeletion = false});
}

Task<Ref<UserDeletionStatus>> DeletionService::getUserDeletionStatus() {
    co_return (co_await runCommand<GetAccountDeletionStatusCommand>())->status;
}

} // namespace tidelark
