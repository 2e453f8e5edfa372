// What a hostile client says in a duel's chat and writes in reports, logged in as a player in a duel against a bot.
// Each line of the input is one step:
//   c{...}   SendChatMessageCommand with these params; the duel's channel unless they name one
//   r{...}   AddFlaggedContentCommand with these flaggedContentParams; a whole number as the flaggedUserId
//            stands for the bot, another player or the sender themselves
//   nTEXT    a report of the bot whose notes are TEXT up to 16 times over, as its first byte says (xTEXT: context)
//   ~N       N seconds pass (at most three days)
//   !FRAME   a frame as it stands
//   other    the payload of the next numbered envelope
// A quarter of a second passes with each line, and the tasks that fall due run between lines.
//
// Whatever comes, the chat passes on only phrases and emojis of the catalogue, made anew, and no more of them than the
// game's own pacing lets through; a report keeps only short words, and no player makes more than their share a day.
//
// The server is made, and the duel started, once; each input is rolled back as in the fuzz target of server messages.
#include "platform/files.h"
#include "server/game/duel/match.h"
#include "server/game/player.h"
#include "server/game/prepared_player.h"
#include "server/game/records/duel.h"
#include "server/shared/scheduler.h"
#include "tests/fuzz/server_harness.h"

#include <charconv>
#include <map>
#include <regex>

namespace tidelark::server::fuzz {
namespace {

struct Heard {
    double at;
    Json message;
};

/// Keeps every chat message that reaches the player, with the time it came.
struct ListeningPeer final : QuietPeer {
    const Clock& clock;
    std::vector<Heard> chat;
    std::set<std::int64_t> numbersSeen;

    explicit ListeningPeer(const Clock& clock) : clock(clock) {}

private:
    void heard(const std::string& text) override {
        const auto frame = Json::parse(text);
        // A frame sent again after a resume is the same message.
        if (frame["type"] != "EncapsulatedMessage" || !numbersSeen.insert(frame["sequenceNumber"].integer()).second)
            return;
        const auto& payload = frame["payload"];
        if (payload["type"] == "ChatChannelUpdatedMessage")
            for (const auto& message : payload["messages"].items())
                chat.push_back({clock.monotonicSeconds(), message.isObject() ? message : Json{{"bad", message}}});
    }
};

Json command(std::string_view type, Json params) {
    static int made = 0;
    return {{"id", "c" + std::to_string(++made)},
            {"command", {{"params", std::move(params)}, {"type", type}}},
            {"type", "ClientCommandRequest"}};
}

/// What the chat may carry, read from the content as the game reads it.
struct Catalogue {
    std::set<std::string> phrases;
    Json emojis;

    explicit Catalogue(World& world) {
        const auto texts =
            Json::parse(readFileIfExists(world.options.contentFolder / "resources/Data/Localization/en.lang").value());
        const std::regex phrase("ingamechat\\.((private-)?chat-text-[1-9][0-9]*)");
        for (const auto& [key, text] : texts.members())
            if (std::cmatch match; std::regex_match(key.data(), key.data() + key.size(), match, phrase))
                phrases.insert(match[1]);
        emojis = Json::parse(world.tables.gameData()["settings"]["inGameChatEmojis"].text());
        if (phrases.empty() || emojis.size() == 0) std::abort();
    }

    /// A phrase or emoji exactly as the game itself would send it, and nothing more.
    bool holds(const Json& item) const {
        if (item["type"] == "PreCannedTextChatItem")
            return item.size() == 2 && item["id"].isText() && phrases.contains(std::string(item["id"].text()));
        if (item["type"] != "EmojiChatItem" || item.size() != 3 || !item["id"].isNumber()) return false;
        const auto id = item["id"].number();
        return id >= 0 && id < double(emojis.size()) && id == double(std::int64_t(id)) &&
               item["imageUrl"] == emojis.items()[std::size_t(id)];
    }
};

struct Fixture {
    TemporaryFolder dataFolder;
    RewindableClock clock;
    World world{
        {.dataFolder = dataFolder.path(), .preparedPlayer = loadPreparedPlayer(TIDELARK_PLAYERS_FOLDER "/angler.json")},
        clock};
    Sessions sessions{world};
    const Catalogue catalogue{world};
    Caller caller;
    std::string channelId;
    /// Whom a whole number in a report stands for: the bot, another player and the sender.
    std::vector<std::string> others;
    double start = 0;

    // The accounts are made and the duel begun here, and that is committed.
    Fixture() {
        world.sessions = &sessions;
        const auto other = logIn(world, sessions, "fedcba9876543210fedcba9876543210");
        caller = logIn(world, sessions, "0123456789abcdef0123456789abcdef");
        {
            ListeningPeer peer(clock);
            Connection connection(world, sessions, peer, caller);
            resumeSession(world, connection, peer, caller.userId);
            connection.receive(envelope(0, {{"topic", "h2h"},
                                            {"type", "JoinH2HMatchRequest"},
                                            {"id", "join"},
                                            {"allowBot", true},
                                            {"eligibleLocations", Json::array({Json(1)})}})
                                   .dump());
            // A bot comes once nobody else has.
            clock.advance(double(world.tables.rules()["duel"]["humanWaitSeconds"].integer()) + 1);
            runDueTasks(world);
        }
        Player player(world, caller.userId);
        const auto matchId = duelNotesOf(player).matchId().textOr();
        const auto match = loadMatch(world, matchId);
        if (match.isNull()) std::abort();
        channelId = "duel-" + matchId;
        others = {opponentOf(match, caller.userId), other.userId, caller.userId};
        sessions.forgetAll();
        start = clock.monotonicSeconds();
    }
};

/// The chat's windows, as the game paces itself, each shorter by the server's slack.
std::vector<std::pair<double, std::int64_t>> chatWindows(World& world) {
    const auto settings = Json::parse(world.tables.gameData()["settings"]["chatAntiSpamSettings"].text());
    const double slack = double(world.options.limits.chatPacingSlackMilliseconds) / 1000;
    std::vector<std::pair<double, std::int64_t>> windows;
    for (const auto& window : settings.items())
        windows.emplace_back(double(window["durationInSecs"].integer()) - slack, window["maxAllowed"].integer());
    return windows;
}

void checkChat(Fixture& fixture, const std::vector<Heard>& heard) {
    static const auto windows = chatWindows(fixture.world);
    std::map<std::string, std::vector<double>> timesBySender;
    for (const auto& [at, message] : heard) {
        const auto& sender = message["sender"];
        const Json expectedSender{{"id", fixture.caller.userId}, {"name", sender["name"]}, {"imageUrl", ""}};
        const auto& context = message["metadata"]["analyticsContext"];
        const bool madeAnew = message.size() == 5 && message["id"].isNumber() && message["timestamp"].isText() &&
                              sender.isObject() && sender == expectedSender && sender["name"].isText() &&
                              message["payload"].size() == 2 && message["payload"]["type"] == "JsonNodePayload" &&
                              fixture.catalogue.holds(message["payload"]["messageData"]) &&
                              message["metadata"].size() == 1 && context.size() == 4 &&
                              std::ranges::all_of(context.members(), [](const auto& member) {
                                  return member.value.isText() && member.value.text().size() <= 64;
                              });
        if (!madeAnew || message.dump().size() > 1'000) {
            fprintf(stderr, "A chat message was passed on as sent: %s\n", message.dump().substr(0, 2'000).c_str());
            std::abort();
        }
        timesBySender[std::string(context["matchId"].text())].push_back(at);
    }
    // Inside any window no more than the game itself would have sent. A hair less than the window, since the
    // server reads its times back from text.
    for (const auto& [match, times] : timesBySender)
        for (const auto& [length, most] : windows)
            for (std::size_t last = 0; last < times.size(); ++last) {
                const auto inside = std::ranges::count_if(times.begin(), times.begin() + std::ptrdiff_t(last) + 1,
                                                          [&](double at) { return times[last] - at < length - 1e-3; });
                if (inside > most) {
                    fprintf(stderr, "%td chat messages of match %s passed within %g s\n", inside, match.c_str(),
                            length);
                    std::abort();
                }
            }
}

std::size_t characters(std::string_view text) {
    return std::size_t(std::ranges::count_if(text, [](char byte) { return (std::uint8_t(byte) & 0xc0) != 0x80; }));
}

void checkReports(Fixture& fixture) {
    static const std::set<std::string, std::less<>> AREAS{"PLAYER_PICTURE", "PLAYER_NAME", "GUILD_PICTURE",
                                                          "GUILD_NAME", "CHAT"};
    auto& world = fixture.world;
    const auto& limits = world.options.limits;
    const auto textLimit = std::size_t(limits.reportTextCharacters);
    std::map<std::string, std::int64_t> byDay;
    std::map<std::pair<std::string, std::string>, std::int64_t> byDayAndPlayer;
    for (const auto& id : world.shared.idsFor("flaggedContent", fixture.caller.userId)) {
        const auto report = world.shared.load("flaggedContent", id);
        const auto& reasons = report["reasons"];
        const auto shortText = [&](const Json& text) {
            return text.isNull() ||
                   (text.isText() && characters(text.text()) <= textLimit && text.text().size() <= 4 * textLimit);
        };
        const bool bounded = report["reporterId"] == fixture.caller.userId &&
                             report["flaggedUserId"] != fixture.caller.userId && report["flaggedUserId"].isText() &&
                             world.accounts.findPlayer(report["flaggedUserId"].text()) != nullptr &&
                             shortText(report["notes"]) && shortText(report["context"]) && reasons.isArray() &&
                             std::ranges::all_of(reasons.items(), [&](const Json& reason) {
                                 return reason.isText() && AREAS.contains(reason.text()) &&
                                        std::ranges::count(reasons.items(), reason) == 1;
                             });
        if (!bounded) {
            fprintf(stderr, "A report was kept as sent: %s\n", report.dump().substr(0, 2'000).c_str());
            std::abort();
        }
        const std::string day(report["time"].text().substr(0, 10));
        if (++byDay[day] > limits.reportsPerDay ||
            ++byDayAndPlayer[{day, std::string(report["flaggedUserId"].text())}] > limits.reportsPerPlayerPerDay) {
            fprintf(stderr, "Too many reports on %s\n", day.c_str());
            std::abort();
        }
    }
}

std::optional<double> secondsOf(std::string_view text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || !(seconds >= 0)) return std::nullopt;
    return std::min(seconds, 3 * 86'400.0);
}

/// The payload of the envelope for one line, nothing for the passing of time. Throws for a line that holds no JSON
/// where it should.
std::optional<Json> payloadOf(Fixture& fixture, std::string_view line) {
    const char kind = line.empty() ? ' ' : line[0];
    const auto rest = line.substr(std::min<std::size_t>(1, line.size()));
    if (kind == '~') {
        if (const auto seconds = secondsOf(rest)) fixture.clock.advance(*seconds);
        return std::nullopt;
    }
    if (kind == 'c') {
        auto params = Json::parse(rest);
        if (params.isObject() && !params.has("channelId")) params["channelId"] = fixture.channelId;
        return command("SendChatMessageCommand", std::move(params));
    }
    if (kind == 'r') {
        auto params = Json::parse(rest);
        if (params.isObject() && params["flaggedUserId"].isNumber())
            params["flaggedUserId"] =
                fixture.others[std::uint64_t(params["flaggedUserId"].integerOr(0)) % fixture.others.size()];
        return command("AddFlaggedContentCommand", {{"flaggedContentParams", std::move(params)}});
    }
    if (kind == 'n' || kind == 'x') {
        std::string text;
        const auto times = rest.empty() ? 0 : std::uint8_t(rest[0]) % 16 + 1;
        for (int copy = 0; copy < times && text.size() < 64 * 1024; ++copy) text += rest.substr(1);
        return command("AddFlaggedContentCommand", {{"flaggedContentParams",
                                                     {{"flaggedUserId", fixture.others[0]},
                                                      {"reasons", Json::array({"CHAT"})},
                                                      {kind == 'n' ? "notes" : "context", text}}}});
    }
    return Json::parse(line);
}

void play(std::string_view input) {
    static Fixture fixture;
    World& world = fixture.world;
    fixture.clock.rewindTo(fixture.start);
    world.dice = Dice(world.options.seed);
    world.faults = {};
    // Never committed: everything the input changes in the store goes with it.
    const auto undo = world.accounts.transaction();
    std::vector<Heard> heard;
    {
        ListeningPeer peer(fixture.clock);
        Connection connection(world, fixture.sessions, peer, fixture.caller);
        resumeSession(world, connection, peer, fixture.caller.userId);
        feedLines(world, connection, peer, fixture.clock, input, 0.25,
                  [&](std::string_view line) { return payloadOf(fixture, line); });
        heard = std::move(peer.chat);
    }
    fixture.sessions.forgetAll();
    checkChat(fixture, heard);
    checkReports(fixture);
}

} // namespace
} // namespace tidelark::server::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tidelark::server::fuzz::play({reinterpret_cast<const char*>(data), size});
    return 0;
}
