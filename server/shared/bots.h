// Players that the server runs. A bot is a player under a "bot:" id, so it has a summary, a picture and social info
// like anyone, and it acts through the same commands as a client would (runAs), paced by the scheduler. It is stored
// once it plays or is turned to; until then it is described from a new player's record.
//
// A role says what a bot does in one setting, the duel's or a tournament's, and is registered beside those rules:
//
//     void castInDuel(BotTurn& turn) {
//         auto match = turn.world.shared.load("match", turn.subject);
//         if (match.isNull() || Match(match).isComplete()) return;          // Nothing more to do: no next turn.
//         runAs(turn.effects, turn.bot.id, "CastCommand", {...});
//         turn.next(std::chrono::milliseconds(std::int64_t(2000 / turn.skill())));
//     }
//     const BotRole duelBot{"duel", castInDuel};
//
//     auto& bot = ensureBot(call.effects, "bot:intro:3", skillFor(call.player));   // In the match's command.
//     startBot(call.world, "duel", bot.id, matchId, call.player.now + std::chrono::seconds(3));
//
// A bot has no session: what is pushed to it is dropped, and it learns the state of a match by reading it.
#pragma once

#include "server/commands/effects.h"
#include "server/support/time.h"

#include <list>
#include <optional>
#include <unordered_map>

namespace tidelark::server {

class Player;
struct World;

/// One turn of a bot in a role: what it does now, and when it acts next, if ever.
struct BotTurn {
    World& world;
    Player& bot;
    /// What the role acts on, such as the match's id.
    const std::string& subject;
    Effects& effects;
    const TimePoint now;

    /// Its "skill" from 0.05 (slow, careless) to 1 (as good as a player can be).
    double skill() const;
    /// Schedules the next turn in this role, `delay` from now. Without it, this turn was the last.
    void next(Ticks delay);

    std::string role;
    std::optional<Ticks> nextDelay;
};

class BotRole {
public:
    using Handler = void (*)(BotTurn&);

    BotRole(std::string_view name, Handler handler);
    static const BotRole* find(std::string_view name);

    const Handler handler;
};

/// The boards whose bots are described without a record. Each says whether it seats a bot of its prefix, so that a
/// client cannot have a record stored for a bot that no board of the server holds.
class BotBoard {
public:
    using Seats = bool (*)(World&, std::string_view botId);

    BotBoard(std::string_view prefix, Seats seats);

    const std::string_view prefix;
    const Seats seats;
};

/// A bot on a board as it is described before anyone turns to it: a board of thousands of bots is shown without
/// storing any of them.
Json unmetBot(World& world, std::string_view botId);
/// The player of a bot that was described so, stored on first use, as when a player befriends or reports it. Null
/// for a bot that is neither stored nor seated on a board: it is no player.
Player* meetBot(Effects& effects, std::string_view botId);
/// The PNG files served under the names that bots' records give their pictures. Each is drawn from the bot's id when
/// it is asked for and kept while it is among the latest asked, so that a board's rows coming back into view, or
/// another player's board of the same bots, cost no drawing and packing again.
class BotPictures {
public:
    /// Keeps at most `most` pictures, of about 1 KB each.
    explicit BotPictures(std::size_t most);
    BotPictures() : BotPictures(2048) {}

    /// Nothing for a name that is not a bot's picture.
    std::optional<std::string> find(std::string_view name);
    std::size_t size() const { return _byName.size(); }
    bool holds(std::string_view name) const { return _byName.contains(name); }

private:
    struct Kept {
        std::string name, png;
    };

    const std::size_t _most;
    /// The latest asked first.
    std::list<Kept> _kept;
    std::unordered_map<std::string_view, std::list<Kept>::iterator> _byName;
};

/// The bot's player, made on first use, and its skill set for the player it meets (kept as it was without one). A
/// "bot:intro:N" or "bot:ftue:1:1" id takes its name from the client's personas; any other gets one from the server's
/// list.
Player& ensureBot(Effects& effects, std::string_view botId, std::optional<double> skill = {});
bool isBot(std::string_view userId);
/// A skill that gives this player an even match: a newcomer meets a slow bot, a seasoned one a sharp bot.
double skillFor(const Player& opponent);
/// "botConfig" as a match describes the bot's side: present exactly for a bot.
Json botConfigOf(const Player& bot);

/// The bot's first turn in the role, at `at`.
void startBot(World& world, std::string_view role, std::string_view botId, std::string_view subject, TimePoint at);
/// Ends every bot's turns that concern the subject. Removing the subject's shared record does the same.
void stopBots(World& world, std::string_view subject);

} // namespace tidelark::server
