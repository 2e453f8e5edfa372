// Reports of another player's name, picture or chat. They are kept, filed under both players, for whoever moderates;
// the reported player notices nothing. So that one player cannot fill the storage, their words are cut short and a
// player's reports are counted by day, in all and of each other player.
#include "server/commands/command.h"
#include "server/game/records/player_notes.h"
#include "server/shared/bots.h"
#include "server/world.h"

#include <algorithm>
#include <array>

namespace tidelark::server {
namespace {

constexpr std::array reportedAreas{"PLAYER_PICTURE", "PLAYER_NAME", "GUILD_PICTURE", "GUILD_NAME", "CHAT"};

/// A text or nothing, cut after `most` characters; anything else is a malformed request.
Json optionalText(const Json& value, std::int64_t most) {
    if (value.isNull()) return value;
    if (!value.isText()) throw Refusal("INVALID_DATA", "A text was expected");
    const auto& text = value.text();
    std::int64_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xc0) != 0x80 && characters++ == most) return text.substr(0, at);
    return value;
}

/// Today's reports by the player, in all and by the player reported, started again on each new day.
ReportDay<Json> todayOf(Player& player) {
    const auto today = reportDayOf(player);
    const auto day = formatTime(player.now).substr(0, 10);
    // A new day's counts start from nothing.
    if (today.day().textOr() != day) today.json() = newReportDay(day);
    return today;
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

    const auto& limits = call.world.options.limits;
    const auto today = todayOf(call.player);
    if (today.made().integer() >= limits.reportsPerDay ||
        today.about()[flaggedUserId].integerOr(0) >= limits.reportsPerPlayerPerDay)
        return Refusal("DAILY_LIMIT_REACHED", "No more reports can be made today").asResult();
    // In this order, so that a request wrong in several ways is refused for the same one each time.
    auto reasons = reasonsOf(params["reasons"]);
    auto notes = optionalText(params["notes"], limits.reportTextCharacters);
    auto context = optionalText(params["context"], limits.reportTextCharacters);
    const Json report = newReport(call.player.id, flaggedUserId, std::move(reasons), std::move(notes),
                                  std::move(context), formatTime(call.player.now));
    auto& shared = call.world.shared;
    shared.save("flaggedContent", shared.newId("flaggedContent"), report, {std::string(flaggedUserId), call.player.id});
    today.made().add(1);
    today.about()[flaggedUserId].add(1);
    return {{"success", true}};
}

const Command commands[] = {
    {"AddFlaggedContentCommand", addFlaggedContent},
};

} // namespace
} // namespace tidelark::server
