/*
 * Registers the duel counters and the per-friend map with the describe system.
 */
#include "social/friends/friend_challenge_user_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FriendChallengeStats) {
    FIELDS(wins, losses, ties, coinsWon);
}

DESCRIBE(FriendChallengeUserData) {
    FIELD(stats);
}

} // namespace tidelark
