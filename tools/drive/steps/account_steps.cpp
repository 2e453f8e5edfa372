// Steps for securing an account by phone: the code that the local server sends in place of a text message, and a
// check that no log holds a secret.
#include "engine/input/input.h"
#include "engine/strings/strings.h"
#include "engine/text/text_input.h"
#include "platform/files.h"
#include "platform/log.h"
#include "server/accounts/phone_verification.h"
#include "server/fronts/in_process_server.h"
#include "server/world.h"
#include "tools/drive/account.h"
#include "tools/drive/step.h"

#include <map>
#include <mutex>

namespace tidelark {
namespace {

/// What the game and the server log while a journey watches, and the wire log that it reads.
struct Watch {
    // Guards the lines, which the listener adds to and expectUnlogged reads.
    std::mutex mutex;
    std::vector<std::string> lines;
    // Holds a value once 'watch logs' has run, which the expecting steps test. Members are
    // destroyed in reverse order, so it goes before the lines and the mutex that its callback
    // uses.
    std::optional<LogListener> listener;
    /// Its own, when the journey has none.
    Path wireLog;
    /// The journey's, each from where it stood when the watch began.
    std::map<Path, std::size_t> wireLogStarts;
    // Made only when the watch needs a wire log of its own, and kept here so that it lasts as long
    // as the watch.
    std::optional<TemporaryFolder> folder;
    std::string lastCode;
};

// Steps are plain function pointers and can carry no state, so what one step leaves for the next
// is kept in this single instance.
Watch& watch() {
    static Watch instance;
    return instance;
}

// The code is the first six characters of the server's text message file. A missing or shorter
// file counts as no code sent.
std::string sentCode(Journey& journey) {
    const auto file = journey.server().server().world().options.dataFolder / server::TEXT_MESSAGE_FILE;
    const auto text = readFileIfExists(file);
    if (!text || text->size() < 6) fail("the server has sent no code");
    return text->substr(0, 6);
}

// Fails without a focused input, since the step is meant to fill one. The frame run after the
// report lets the game take the text before the next step.
void typeInto(Journey& journey, std::string text) {
    journey.game();
    if (!TextInput::focused()) fail("no text input has the focus; tap one first");
    Input::report(TypedInput{std::move(text)});
    journey.runFrame();
}

void typeSentCode(Journey& journey, const Arguments&) {
    const auto code = sentCode(journey);
    // Kept for 'expect unlogged verification code'. The wrong code is not kept, so that step looks
    // for the real one.
    watch().lastCode = code;
    typeInto(journey, code);
}
const Step typeCode("type verification code", "Types the code that the server sent last, as a text message would.",
                    typeSentCode);

void typeWrongCode(Journey& journey, const Arguments&) {
    auto code = sentCode(journey);
    // Changes the first digit only, with 9 going round to 0: 123456 becomes 223456 and 912345
    // becomes 012345. The result still has six digits but cannot equal the code.
    code[0] = code[0] == '9' ? '0' : char(code[0] + 1);
    typeInto(journey, code);
}
const Step typeWrong("type wrong verification code", "Types six digits that are not the code sent last.",
                     typeWrongCode);

void startWatching(Journey& journey, const Arguments&) {
    auto& state = watch();
    // The callback holds a reference to the watch, which is static and so outlives this call.
    state.listener.emplace([&state](LogLevel, std::string_view line) {
        // The script's own steps are logged too, and a step may name the secret.
        if (line.starts_with("> ")) return;
        const std::scoped_lock lock(state.mutex);
        state.lines.emplace_back(line);
    });
    // Given logs keep every game's frames apart, and from the start.
    state.wireLogStarts.clear();
    // Remembers each log's present size as the offset to read from. A log that does not exist yet
    // starts at 0, so all that is later written to it counts.
    for (const auto& log : journey.wireLogs()) state.wireLogStarts[log] = readFileIfExists(log).value_or("").size();
    // The journey has no wire logs, so the server is told to write one into a temporary folder. It
    // starts with the watch and needs no offset.
    if (state.wireLogStarts.empty()) {
        state.wireLog = state.folder.emplace().path() / "wire.jsonl";
        journey.server().logWireTo(state.wireLog);
    }
}

/// Every game's frames since the watch began.
std::string watchedWire(Journey& journey) {
    const auto& state = watch();
    // The same test as in startWatching: no starts means that the watch has its own log.
    if (state.wireLogStarts.empty()) return readFileIfExists(state.wireLog).value_or("");
    std::string wire;
    for (const auto& log : journey.wireLogs()) {
        const auto text = readFileIfExists(log).value_or("");
        // A log begun again since, as a restarted server begins its own, is read whole.
        const auto start = state.wireLogStarts.contains(log) ? state.wireLogStarts.at(log) : 0;
        // With a start of 500, a log of 800 bytes gives its last 300, while one of 200 bytes must
        // have been begun again and is taken whole.
        wire += start <= text.size() ? text.substr(start) : text;
    }
    return wire;
}
const Step watchLogs("watch logs", "Keeps what the game and the server log from now on, and their wire log.",
                     startWatching);

void expectUnlogged(Journey& journey, std::string_view secret) {
    auto& state = watch();
    if (!state.listener) fail("say 'watch logs' first");
    // An empty text is found in every string, so looking for it would blame the first line. The
    // last code is empty until 'type verification code' has run.
    if (secret.empty()) fail("nothing to look for");
    const std::scoped_lock lock(state.mutex);
    for (const auto& line : state.lines)
        if (line.find(secret) != line.npos) fail("the log says: {}", line);
    if (watchedWire(journey).find(secret) != std::string::npos) fail("the wire log holds it");
}
// Checks at once and does not wait, so the frames must already be in the log. A count of 0 checks
// that the command was not sent.
void expectSent(Journey& journey, const Arguments& arguments) {
    auto& state = watch();
    if (!state.listener) fail("say 'watch logs' first");
    const auto wanted = arguments.integer(1);
    int sent = 0;
    for (const auto& line : split(watchedWire(journey), '\n', EmptyParts::Skip)) {
        const auto frame = server::Json::parse(line);
        // Looks for the name in quotes anywhere in the frame, so a longer name that merely
        // contains it does not match. A frame counts once, however often it holds the name, and
        // frames from the server are left out.
        if (frame["from"] == "client" && frame.dump().find('"' + arguments[0] + '"') != std::string::npos) ++sent;
    }
    if (sent != wanted) fail("the game sent it {} times", sent);
}
const Step sentCommands("expect sent COMMAND COUNT",
                        "The game has sent so many commands of that type since 'watch logs'.", expectSent);

// The code is read from the watch when the step runs, not when it is defined, so it is the one
// typed last.
const Step unloggedCode("expect unlogged verification code",
                        "No log line since 'watch logs' holds the code typed last.",
                        [](Journey& journey, const Arguments&) { expectUnlogged(journey, watch().lastCode); });
const Step unlogged("expect unlogged TEXT", "No log line since 'watch logs' holds the text, nor does the wire log.",
                    [](Journey& journey, const Arguments& arguments) { expectUnlogged(journey, arguments[0]); });

std::string verificationStatus(Journey& journey) {
    std::string status;
    // The status is carried out through the captured reference, which relies on the function
    // having run by the time change returns.
    account::change(journey, [&](server::Player& player) { status = server::verificationStatusOf(player); });
    return status;
}

void expectVerification(Journey& journey, const Arguments& arguments) {
    // The status is asked for anew on each try, and once more for the message, so a failure names
    // the latest one.
    if (!journey.runUntil([&] { return verificationStatus(journey) == arguments[0]; }))
        fail("it is {}", verificationStatus(journey));
}
const Step verification("server expect verification STATUS",
                        "Waits until the account's phone verification is VERIFIED, NOT_VERIFIED, IN_PROGRESS or "
                        "ACCOUNT_RECOVERY_IN_PROGRESS.",
                        expectVerification);

void expectAccountOf(Journey& journey, const Arguments& arguments) {
    const auto wanted = journey.accountOf(arguments[0]);
    // Asked again on each try, because the account becomes known only once the game has logged in.
    // Until then the empty optional equals no account, so the wait goes on, and a failure says
    // none.
    const auto own = [&] { return journey.knownAccountOf(journey.playing()); };
    if (!journey.runUntil([&] { return own() == wanted; })) fail("it plays {}, not {}", own().value_or("none"), wanted);
}
const Step accountOf("expect account of GAME", "Waits until the current game has logged in with that game's account.",
                     expectAccountOf);

} // namespace
} // namespace tidelark
