// Reports of another player's name, picture or chat. They are kept, filed under both players, for whoever moderates;
// the reported player notices nothing.
#include "server/commands/command.h"
#include "server/shared/bots.h"
#include "server/world.h"

#include <algorithm>
#include <array>

namespace tidelark::server {
namespace {

constexpr std::array reportedAreas{"PLAYER_PICTURE", "PLAYER_NAME", "GUILD_PICTURE", "GUILD_NAME", "CHAT"};

/// A text or nothing; anything else is a malformed request.
Json optionalText(const Json& value) {
    if (!value.isNull() && !value.isText()) throw Refusal("INVALID_DATA", "A text was expected");
    return value;
}

/// In the order in which they were ticked, each once.
Json reasonsOf(const Json& reasons) {
    auto kept = Json::array();
    if (reasons.isNull()) return kept;
    if (!reasons.isArray()) throw Refusal("INVALID_DATA", "The reasons are a list");
    for (const auto& reason : reasons.items()) {
        if (!reason.isText() || std::ranges::find(reportedAreas, reason.text()) == reportedAreas.end())
            throw Refusal("INVALID_DATA", "There is no such reason");
        if (!kept.contains(reason)) kept.append(reason);
    }
    return kept;
}

Json addFlaggedContent(Call& call) {
    const auto& params = call.params["flaggedContentParams"];
    const auto& flaggedUserId = params["flaggedUserId"].text();
    if (flaggedUserId == call.player.id) return Refusal("SELF_ID", "A player cannot report themselves").asResult();
    const bool known = isBot(flaggedUserId) ? meetBot(call.effects, flaggedUserId) != nullptr
                                            : call.effects.findPlayer(flaggedUserId) != nullptr;
    if (!known) return Refusal("UNKNOWN_USER", "There is no such player").asResult();

    const Json report{{"reporterId", call.player.id},
                      {"flaggedUserId", flaggedUserId},
                      {"reasons", reasonsOf(params["reasons"])},
                      {"notes", optionalText(params["notes"])},
                      {"context", optionalText(params["context"])},
                      {"time", formatTime(call.player.now)}};
    auto& shared = call.world.shared;
    shared.save("flaggedContent", shared.newId("flaggedContent"), report, {flaggedUserId, call.player.id});
    return {{"success", true}};
}

const Command commands[] = {
    {"AddFlaggedContentCommand", addFlaggedContent},
};

} // namespace
} // namespace tidelark::server
