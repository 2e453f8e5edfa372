// What a player sends into a match.
#pragma once

#include "engine/object/object.h"
#include "engine/time/instant.h"

namespace tidelark {

struct UserMatchAction : Object {
    UserMatchAction() = default;
    /// Stamped with the game's clock.
    UserMatchAction(std::string userId, std::string matchId);

    /// Whether it would be sent again after a restart.
    virtual bool isPersistent() const { return false; }
    /// For logs.
    virtual std::string toString() const;

    std::string matchId;
    std::string userId;
    std::optional<Instant> createdTime;
    /// Set by the server.
    std::optional<Instant> processedTime;
};

struct UserForfeitMatchAction : UserMatchAction {
    using UserMatchAction::UserMatchAction;
    std::string toString() const override { return className() + UserMatchAction::toString(); }
};

struct UserStateUpdatedAction : UserMatchAction {
    struct UpdatedState {};

    using UserMatchAction::UserMatchAction;
    std::string toString() const override {
        return UserMatchAction::toString() + (updatedState ? "UpdatedState" : "null");
    }

    Ref<UpdatedState> updatedState = makeRef<UpdatedState>();
};

/// The client has loaded the match.
struct ClientReadyAction : UserMatchAction {
    using UserMatchAction::UserMatchAction;
};

} // namespace tidelark
