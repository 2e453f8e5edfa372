// Asks the server to delete the account, or to keep it after all. The server decides when it goes.
#pragma once

#include "engine/async/promise.h"
#include "engine/time/instant.h"

namespace tidelark {

enum class DeletionState { NONE, PENDING, DELETED };

struct UserDeletionStatus {
    DeletionState state = DeletionState::NONE;
    std::optional<Instant> scheduledTime;
};

class DeletionServiceApi : public Object {
public:
    virtual Task<> requestUserDeletion() = 0;
    virtual Task<> cancelUserDeletionRequest() = 0;
    /// Empty when the server gives none.
    virtual Task<Ref<UserDeletionStatus>> getUserDeletionStatus() = 0;
};

class DeletionService : public DeletionServiceApi {
public:
    Task<> requestUserDeletion() override;
    Task<> cancelUserDeletionRequest() override;
    Task<Ref<UserDeletionStatus>> getUserDeletionStatus() override;
};

} // namespace tidelark
