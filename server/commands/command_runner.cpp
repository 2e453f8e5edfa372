/*
 * Turns one client command into one transaction and its failures into error responses. The type is
 * resolved first; then the player is loaded, caught up and handed to the handler, the follow-up
 * steps add their pushes, and the player and the other players touched are saved before the
 * commit. The effects travel out with the outcome, to be delivered later. A command run as another
 * player joins a transaction that is already open and leaves saving to it.
 */
#include "server/commands/command_runner.h"

#include "platform/log.h"
#include "server/commands/command.h"
#include "server/game/adventures/adventures.h"
#include "server/game/player.h"
#include "server/game/records/player_notes.h"
#include "server/game/season/season.h"
#include "server/game/tournaments/tournaments.h"
#include "server/game/upkeep.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

const Command& findCommand(World& world, const std::string& type) {
    // Extracting removes the entry, so an injected failure strikes once and the next command of
    // that type runs normally.
    if (const auto fault = world.faults.failCommands.extract(type)) throw Refusal(fault.mapped(), "Injected failure");
    const auto* command = Command::find(type);
    // Without debug commands, a debug type gets the same answer as a type that does not exist.
    if (!command || (command->access == Access::Debug && !world.options.debugCommands))
        throw Refusal("NOT_IMPLEMENTED", "Unknown command");
    return *command;
}

bool isActiveSession(const Player& player, const Caller& caller) {
    return activeSessionIdOf(player) == caller.sessionId;
}

CommandOutcome runTransaction(World& world, Caller& caller, const Command& command, const Json& params) {
    auto transaction = world.accounts.transaction();
    Player player(world, caller.userId);
    const bool active = isActiveSession(player, caller);
    if (!active && command.access != Access::Connected)
        throw Refusal("INVALID_SESSION_ID", "The player is not logged in on this session");

    if (active && !world.faults.holdUpkeep) runUpkeep(player);
    auto effects = std::make_shared<Effects>(world);
    // Makes a lookup of the caller's own id return this object; otherwise a second copy would be
    // loaded and both would be saved.
    effects->include(player);
    Call call{world, caller, player, params, {}, *effects};
    auto result = command.handler(call);
    settleAdventures(call);
    tellSeasonChanges(call);
    if (active) tellTournamentScheduleChange(player, call.pushes);
    // A login's result holds the whole player, so there is nothing to add to it.
    auto sideband = active ? player.sideband() : Json();
    // Asked again because the handler may have changed the active session: a login starts with
    // `active` false and ends with this true.
    const bool loggedIn = isActiveSession(player, caller);
    player.save();
    effects->save();
    transaction.commit();

    // Set after the commit, so a command that fails to commit leaves the session's login state as
    // it was.
    caller.loggedIn = loggedIn;
    // Moved in, since a list of members would copy them, and a result may hold a board of thousands.
    Json response{{"OOSCode", "NONE"}};
    response["result"] = std::move(result);
    response["sideband"] = std::move(sideband);
    return {std::move(response), std::move(call.pushes), std::move(effects)};
}

CommandOutcome failure(std::string_view type, std::string_view outcomeCode, const Refusal& refusal) {
    logWarning("Server: refused {:?}: {}", type.substr(0, 64), refusal.what());
    // Pushes stay empty and `effects` stays null here, so whoever delivers effects must allow for
    // null.
    return {{{"OOSCode", outcomeCode}, {"exception", refusal.toJson()}}};
}

} // namespace

CommandOutcome runCommand(World& world, Caller& caller, const Json& command) {
    // What fell due since the last look comes first, as it would have on a server that never waits.
    runDueTasks(world);
    // Declared outside the try so that the handlers below can name the command; still empty if
    // reading the type is what failed.
    std::string type;
    try {
        type = command["type"].text();
        if (world.faults.garbledCommands.contains(type))
            return {{{"OOSCode", "NONE"}, {"result", Json::object()}, {"sideband", "garbled"}}};
        return runTransaction(world, caller, findCommand(world, type), command["params"]);
    } catch (const Refusal& refusal) {
        return failure(type, "ACTION_FAILED", refusal);
    } catch (const JsonError& error) {
        return failure(type, "INVALID_DATA", Refusal("INVALID_DATA", error.what()));
    } catch (const IoError& error) {
        return failure(type, "SAVE_FAILED", Refusal("SAVE_FAILED", error.what()));
    } catch (const std::exception& error) {
        return failure(type, "UNKNOWN", Refusal("UNKNOWN", error.what()));
    }
}

Json runAs(Effects& effects, std::string_view userId, std::string_view type, const Json& params) {
    const auto* command = Command::find(type);
    // A wrong type here is a programming error, not a player's mistake, hence no Refusal.
    if (!command || command->access != Access::LoggedIn) throw InvalidOperation(fmt::format("No command {}", type));
    auto& player = effects.player(userId);
    // Borrows the player's active session id, or an empty one if there is none.
    const Caller caller{.userId = player.id, .sessionId = activeSessionIdOf(player).textOr(), .loggedIn = true};
    Call call{effects.world(), caller, player, params, {}, effects};
    return command->handler(call);
}

} // namespace tidelark::server
