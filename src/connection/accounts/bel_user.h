// What the services below the game may know of the player. The game's player state implements these.
#pragma once

#include "engine/json/json.h"
#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"

namespace tidelark {

enum class GuildRole { MEMBER, VICE_CAPTAIN, CAPTAIN, PRESIDENT };

struct CohortData {
    std::string cohortId;
    Json data;
    Instant lastUpdated;
};

struct ExperimentUserData {
    /// By cohort id.
    OrderedMap<std::string, Ref<CohortData>> cohorts;
};

class BelUser {
public:
    virtual ~BelUser() = default;
    virtual std::string getId() const = 0;
    virtual std::string getSessionId() const = 0;
    virtual Ref<ExperimentUserData> getExperimentUserData() const = 0;
};

class IUserHasUsername {
public:
    virtual ~IUserHasUsername() = default;
    virtual std::string getUsername() const = 0;
    virtual void setUsername(std::string username) = 0;
};

class IUserHasProfilePicURL {
public:
    virtual ~IUserHasProfilePicURL() = default;
    virtual std::string getProfilePicURL() const = 0;
    virtual void setProfilePicURL(std::string profilePicURL) = 0;
};

} // namespace tidelark
