#include "server/shared/bots.h"

#include "platform/codec/digest.h"
#include "platform/codec/png.h"
#include "server/game/player.h"
#include "server/game/prepared_player.h"
#include "server/game/records/duel.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/stored_player.h"
#include "server/shared/scheduler.h"
#include "server/support/dice.h"
#include "server/world.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <vector>

namespace tidelark::server {
namespace {

constexpr std::string_view TURN = "bot.turn";
constexpr double LOWEST_SKILL = 0.05;

std::map<std::string_view, const BotRole*>& roles() {
    static std::map<std::string_view, const BotRole*> registered;
    return registered;
}

std::vector<const BotBoard*>& boards() {
    static std::vector<const BotBoard*> registered;
    return registered;
}

bool seated(World& world, std::string_view botId) {
    return std::ranges::any_of(boards(), [&](const BotBoard* board) {
        return botId.starts_with(board->prefix) && board->seats(world, botId);
    });
}

/// The client shows its own persona for these ids; the server's name must agree with it.
std::optional<std::string> personaName(std::string_view botId, const Json& rules) {
    if (botId == "bot:ftue:1:1" || botId.starts_with("bot:intro:")) return std::string(rules["personaName"].text());
    return std::nullopt;
}

/// A head and shoulders, light on a disc in a colour of the bot's own, on a transparent square: like the players'
/// own default picture, so that a bot's row looks no plainer than a person's.
std::string pictureOf(std::string_view botId) {
    constexpr int SIZE = 64;
    const auto hash = sha256(botId);
    std::vector<std::uint8_t> pixels(SIZE * SIZE * 4);
    const auto within = [](double dx, double dy, double rx, double ry) {
        return dx * dx / (rx * rx) + dy * dy / (ry * ry) <= 1.0;
    };
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const double dx = x - SIZE / 2.0 + 0.5, dy = y - SIZE / 2.0 + 0.5;
            auto* pixel = &pixels[(std::size_t(y) * SIZE + std::size_t(x)) * 4];
            const bool inside = dx * dx + dy * dy <= SIZE * SIZE / 4.0;
            const bool figure = within(dx, dy + 7, 10, 11) || within(dx, dy - 24, 22, 16);
            for (int channel = 0; channel < 3; ++channel) {
                const int disc = 64 + std::uint8_t(hash[std::size_t(channel)]) % 160;
                pixel[channel] = std::uint8_t(figure ? disc + (255 - disc) * 3 / 5 : disc);
            }
            pixel[3] = inside ? 255 : 0;
        }
    return encodePng(SIZE, SIZE, 4, pixels);
}

/// The seat of a bot on a board, from an id that ends in ".N": the board's id and N.
std::optional<std::pair<std::string_view, std::size_t>> seatOf(std::string_view botId) {
    const auto dot = botId.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == botId.size()) return std::nullopt;
    std::size_t seat = 0;
    for (const char digit : botId.substr(dot + 1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        seat = seat * 10 + std::size_t(digit - '0');
    }
    return std::pair{botId.substr(0, dot), seat};
}

/// The bots of one board take the names in an order of the board's own, so that none shares a name while the list
/// is longer than the board. Nothing for a bot without a seat or a persona.
std::optional<std::string> seatedName(std::string_view botId, const Json& rules) {
    if (auto persona = personaName(botId, rules)) return persona;
    const auto& names = rules["names"].items();
    if (names.empty()) return "Angler";
    const auto seat = seatOf(botId);
    if (!seat) return std::nullopt;

    const auto digest = sha256(seat->first);
    std::uint64_t seed = 0;
    for (std::size_t byte = 0; byte < 8; ++byte) seed = seed << 8 | std::uint8_t(digest[byte]);
    Dice dice(seed);
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    for (std::size_t last = order.size() - 1; last > 0; --last) std::swap(order[last], order[dice.index(last + 1)]);
    return std::string(names[order[seat->second % order.size()]].text());
}

/// The name a bot is made with: a board's as above, any other drawn by the dice.
std::string nameFor(World& world, std::string_view botId, const Json& rules) {
    if (auto name = seatedName(botId, rules)) return *name;
    const auto& names = rules["names"].items();
    return std::string(names[world.dice.index(names.size())].text());
}

constexpr std::string_view PICTURE_PREFIX = "bot-", PICTURE_SUFFIX = ".png";

/// Nothing for a name that is not two hex digits a byte.
std::optional<std::string> fromHex(std::string_view hex) {
    const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    if (hex.size() % 2) return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const int high = digit(hex[at]), low = digit(hex[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(char(high * 16 + low));
    }
    return bytes;
}

/// The picture is drawn from the id whenever it is asked for, so that no bot needs one stored.
std::string pictureNameOf(std::string_view botId) {
    return fmt::format("{}{}{}", PICTURE_PREFIX, toHex(botId), PICTURE_SUFFIX);
}

/// A bot without a seat is named by its id, so that it is named the same every time it is described.
std::string describedName(std::string_view botId, const Json& rules) {
    if (auto name = seatedName(botId, rules)) return *name;
    const auto& names = rules["names"].items();
    const auto hash = sha256(botId);
    std::uint32_t draw = 0;
    for (int index = 0; index < 4; ++index) draw = draw << 8 | std::uint8_t(hash[std::size_t(index)]);
    return std::string(names[draw % names.size()].text());
}

/// A new player's record, made once for each server. startPlayer needs a stored player, so it is made in a
/// transaction that is undone, and it leaves the dice as they were: showing a board changes no luck in play.
const Json& newBotRecord(World& world) {
    if (world.newBotRecord) return *world.newBotRecord;
    constexpr std::string_view MOULD = "bot:mould";
    const Dice dice = world.dice;
    Json record;
    {
        auto transaction = world.accounts.transaction();
        world.accounts.savePlayer(MOULD, Json::object());
        Player bot(world, std::string(MOULD));
        startPlayer(bot, {});
        record = newStoredPlayer(std::move(bot.user), std::move(bot.notes));
    }
    world.dice = dice;
    // Kept for the server's life, where the player it was made of lives in the records' arena.
    return *(world.newBotRecord = onHeap(std::move(record)));
}

void createBot(World& world, std::string_view botId) {
    const auto& rules = world.tables.rules()["bots"];
    world.accounts.savePlayer(botId, Json::object());
    Player bot(world, std::string(botId));
    startPlayer(bot, {});
    usernameOf(bot) = nameFor(world, botId, rules);
    hostedPictureOf(bot) = world.accounts.savePicture(botId, pictureOf(botId));
    bot.save();
}

} // namespace

Json unmetBot(World& world, std::string_view botId) {
    auto record = newBotRecord(world);
    auto& user = storedUserOf(record);
    userIdIn(user) = botId;
    usernameIn(user) = describedName(botId, world.tables.rules()["bots"]);
    referralCodeIn(user) = botId.substr(0, 8);
    hostedPictureIn(storedNotesOf(record)) = pictureNameOf(botId);
    return record;
}

BotPictures::BotPictures(std::size_t most) : _most(std::max(most, std::size_t(1))) {}

std::optional<std::string> BotPictures::find(std::string_view name) {
    if (const auto kept = _byName.find(name); kept != _byName.end()) {
        _kept.splice(_kept.begin(), _kept, kept->second);
        return kept->second->png;
    }
    if (!name.starts_with(PICTURE_PREFIX) || !name.ends_with(PICTURE_SUFFIX)) return std::nullopt;
    const auto hex = name.substr(PICTURE_PREFIX.size(), name.size() - PICTURE_PREFIX.size() - PICTURE_SUFFIX.size());
    const auto botId = fromHex(hex);
    if (!botId || !isBot(*botId)) return std::nullopt;

    if (_byName.size() == _most) {
        _byName.erase(_kept.back().name);
        _kept.pop_back();
    }
    _kept.push_front({std::string(name), pictureOf(*botId)});
    _byName.emplace(_kept.front().name, _kept.begin());
    return _kept.front().png;
}

namespace {

void takeTurn(TaskCall& task) {
    const BotTurnData data(task.data);
    const auto& botId = data.bot().text();
    const auto& roleName = data.role().text();
    const auto* role = BotRole::find(roleName);
    auto* bot = task.effects.findPlayer(botId);
    if (!role || !bot) return;

    BotTurn turn{.world = task.world,
                 .bot = *bot,
                 .subject = task.subject,
                 .effects = task.effects,
                 .now = task.world.now(),
                 .role = std::string(roleName)};
    role->handler(turn);
    if (turn.nextDelay) startBot(task.world, roleName, botId, task.subject, turn.now + *turn.nextDelay);
}

const Task turn{TURN, takeTurn};

} // namespace

double BotTurn::skill() const {
    return std::clamp(botNotesOf(bot).skill().numberOr(0.5), LOWEST_SKILL, 1.0);
}

void BotTurn::next(Ticks delay) {
    nextDelay = std::max(delay, Ticks(0));
}

BotRole::BotRole(std::string_view name, Handler handler) : handler(handler) {
    if (!roles().emplace(name, this).second) throw InvalidOperation(std::string(name) + " is defined twice");
}

BotBoard::BotBoard(std::string_view prefix, Seats seats) : prefix(prefix), seats(seats) {
    boards().push_back(this);
}

const BotRole* BotRole::find(std::string_view name) {
    const auto found = roles().find(name);
    return found == roles().end() ? nullptr : found->second;
}

bool isBot(std::string_view userId) {
    return userId.starts_with("bot:");
}

Player& ensureBot(Effects& effects, std::string_view botId, std::optional<double> skill) {
    if (!isBot(botId)) throw InvalidArgument(fmt::format("{} is not a bot's id", botId));
    if (!effects.findPlayer(botId)) createBot(effects.world(), botId);
    auto& bot = effects.player(botId);
    if (skill) botNotesOf(bot).skill() = std::clamp(*skill, LOWEST_SKILL, 1.0);
    return bot;
}

Player* meetBot(Effects& effects, std::string_view botId) {
    if (!isBot(botId)) throw InvalidArgument(fmt::format("{} is not a bot's id", botId));
    if (auto* met = effects.findPlayer(botId)) return met;
    if (!seated(effects.world(), botId)) return nullptr;
    effects.world().accounts.savePlayer(botId, unmetBot(effects.world(), botId));
    return &effects.player(botId);
}

double skillFor(const Player& opponent) {
    const auto& rules = opponent.rules["bots"]["skill"];
    const auto duels = duelRecordOf(opponent);
    const auto played = duels.wins().integerOr(0) + duels.losses().integerOr(0);
    // A player who wins more than half meets sharper bots, one who loses more, gentler ones.
    const double record = played ? double(duels.wins().integerOr(0)) / double(played) - 0.5 : 0;
    return std::clamp(rules["base"].number() + rules["perLevel"].number() * double(opponent.level()) +
                          rules["perRecord"].number() * record,
                      LOWEST_SKILL, rules["highest"].number());
}

Json botConfigOf(const Player& bot) {
    return isBot(bot.id) ? Json::object() : Json();
}

void startBot(World& world, std::string_view role, std::string_view botId, std::string_view subject, TimePoint at) {
    if (!BotRole::find(role)) throw InvalidOperation(fmt::format("No bot role {}", role));
    world.scheduler.schedule(at, TURN, subject, newBotTurnData(botId, role));
}

void stopBots(World& world, std::string_view subject) {
    world.scheduler.cancel(TURN, subject);
}

} // namespace tidelark::server
