// After each command, the player's points go on its group's board, and the place of an ended adventure is granted.
#include "server/commands/command.h"
#include "server/game/adventures/adventures.h"
#include "server/game/adventures/running.h"
#include "server/game/records/adventures.h"
#include "server/shared/leaderboards.h"
#include "server/world.h"

namespace tidelark::server {

using namespace adventures;

// Safe to repeat after every command, since the notes remember which points were posted and
// whether the place was handled.
void settleAdventures(Call& call) {
    auto& player = call.player;
    if (adventureDataOf(player).activeAdventures().isNull()) return;
    auto& board = call.world.leaderboards.of(LeaderboardKind::AdventureGroup);
    for (const auto& [id, rules] : definitions(player).members()) {
        if (!records(player).has(id) || !rules.has("group")) continue;
        auto& record = records(player)[id];
        const AdventureEntry entry(record);
        const AdventureNotes notes(adventureNotesOf(player)[id]);
        const auto& groupId = entry.groupEntry().adventureGroupId().text();
        const auto points = entry.points().integer();
        // A score is posted only when it differs from the last one posted, and no longer once the
        // adventure has ended. A player with 0 points is not entered.
        if (points > 0 && notes.points().integerOr(0) != points && !hasEnded(player, record)) {
            // The bots move first, so that the rank read below counts their current scores.
            moveBots(call.world, rules, groupId, player.now);
            board.set(groupId, player.id, points);
            notes.points() = points;
            const auto rank = board.entry(groupId, player.id)->rank;
            auto& highest = entry.groupEntry().highestLeaderboardRankReached();
            // Rank 1 is best and 0 means none yet: ranks 5, 3, 8 leave 3.
            if (highest.integer() == 0 || rank < highest.integer()) highest = rank;
        }
        if (hasEnded(player, record) && !notes.placed().flagOr(false)) {
            // Set even if `grantPlace` finds no place to pay, so it is tried once.
            notes.placed() = true;
            grantPlace(call, id, rules, record);
        }
    }
}

} // namespace tidelark::server
