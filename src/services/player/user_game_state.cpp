/*
 * Lists the UserGameState fields so that the game states reply can be read into it.
 */
#include "services/player/user_game_state.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UserGameState) {
    FIELDS(userId, socialInfo, networkIdentity, trophies, coins, premium, maxTour, createTime, lastLoginTime,
           dateJoined);
}

} // namespace tidelark
