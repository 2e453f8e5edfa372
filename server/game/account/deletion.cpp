// Deleting an account. The player asks, may change their mind during the days of grace, and the account goes when
// they are over, whether or not the player comes back.
#include "server/commands/command.h"
#include "server/game/account/network_links.h"
#include "server/game/records/account.h"
#include "server/game/records/friends.h"
#include "server/game/social/friends.h"
#include "server/session/sessions.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

constexpr std::string_view DELETION_TASK = "account.deletion";
/// A player who is still playing when the days are over is not deleted under the running game.
constexpr auto RETRY_WHILE_ONLINE = std::chrono::hours(1);

Json deletionStatus(Call& call) {
    const auto& time = deletionTimeOf(call.player);
    return {{"status", {{"state", time.isNull() ? "NONE" : "PENDING"}, {"scheduledTime", time}}}};
}

Json requestDeletion(Call& call) {
    auto& time = deletionTimeOf(call.player);
    auto& scheduler = call.world.scheduler;
    if (!call.params["doDeletion"].flagOr(false)) {
        time = Json();
        scheduler.cancel(DELETION_TASK, call.player.id);
    } else if (time.isNull()) {
        const auto due = call.player.now + std::chrono::days(call.player.rules["deletionGraceDays"].integer());
        time = formatTime(due);
        scheduler.schedule(due, DELETION_TASK, call.player.id);
    }
    return Json::object();
}

/// Reads the stored document rather than loading the player, which would save it again after the deletion.
void deleteAccount(TaskCall& task) {
    const auto& userId = task.subject;
    if (!task.world.accounts.findPlayer(userId)) return;
    const auto stored = task.world.accounts.loadPlayer(userId);
    const auto& time = storedDeletionTimeOf(stored);
    if (time.isNull() || parseTime(time.text()) > task.world.now()) return;
    if (task.world.sessions && task.world.sessions->presenceOf(userId).connected) {
        task.world.scheduler.schedule(task.world.now() + RETRY_WHILE_ONLINE, DELETION_TASK, userId);
        return;
    }
    forgetNetworkLinks(task.world, userId);
    forgetDeletedPlayer(task.effects, userId, storedFriendNotesOf(stored));
    task.world.accounts.deletePlayer(userId);
}

const Task deletion{DELETION_TASK, deleteAccount};

const Command commands[] = {
    {"GetAccountDeletionStatusCommand", deletionStatus, Access::Connected},
    {"RequestAccountDeletionCommand", requestDeletion, Access::Connected},
};

} // namespace
} // namespace tidelark::server
