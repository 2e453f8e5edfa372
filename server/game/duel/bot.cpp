// The duel's bot: a cast, then after a while the fish, with a reel bonus as good as its skill.
#include "server/commands/command_runner.h"
#include "server/game/duel/match.h"
#include "server/game/records/duel.h"
#include "server/game/records/fishing.h"
#include "server/game/records/match.h"
#include "server/shared/bots.h"
#include "server/support/time.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

using std::chrono::seconds;

/// On a server for tests, the record of the bot's opponent can set how it plays: {"idle": true} or {"skill": 0.3}.
Json testBotSettings(BotTurn& turn, const Json& match) {
    if (!turn.world.options.debugCommands) return Json();
    const auto humans = humansOf(match);
    return humans.empty() ? Json() : duelBotSettingsOf(turn.effects.player(humans.front().text()));
}

void fishInDuel(BotTurn& turn) {
    auto json = loadMatch(turn.world, turn.subject);
    const Match match(json);
    if (json.isNull() || match.phase() != "catch") return;
    if (parseTime(match.expireTime().text()) <= turn.now) return;
    const auto settings = testBotSettings(turn, json);
    const DuelBotSettings test(settings);
    if (test.idle().flagOr(false)) return;
    const double skill = test.skill().numberOr(turn.skill());
    auto& hooked = duelBotHookedOf(turn.bot);
    if (hooked.flagOr(false)) {
        hooked = false;
        const double reelBonus = std::clamp(40 + 160 * skill + 40 * (turn.bot.dice.fraction() - 0.5), 0.0, 200.0);
        runAs(turn.effects, turn.bot.id, "KeepFishCommand", {{"useInstantCatch", false}, {"reelBonus", reelBonus}});
        turn.next(std::chrono::duration_cast<Ticks>(seconds(2)));
        return;
    }
    const auto& target = match.selectionOf(turn.bot.id);
    const auto cast = runAs(turn.effects, turn.bot.id, "CastCommand",
                            {{"locationId", match.locationId()},
                             {"boosts", Json::array()},
                             {"context", {{"type", "H2HCastContext"}, {"lureId", target}, {"matchId", match.id()}}}});
    hooked = true;
    // A sharper bot lands its fish sooner, but no fish sooner than its fight allows.
    const double fight = CastResult(CastAnswer(cast).castResult()).reelTime().numberOr(0);
    turn.next(std::chrono::ceil<Ticks>(std::chrono::duration<double>(std::max(10 - 6 * skill, fight))));
}

const BotRole duelBot{"duel", fishInDuel};

} // namespace
} // namespace tidelark::server
