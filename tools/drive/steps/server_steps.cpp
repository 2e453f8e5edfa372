// Steps that look into the in-process server, arrange what it does next, or make it misbehave.
#include "server/fronts/in_process_server.h"
#include "tools/drive/account.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

using server::HttpFault;

/// JSON where it is JSON, and text otherwise.
server::Json readValue(const std::string& word) {
    // The parser decides the type, so 500 becomes a number and true a boolean, while a bare word
    // such as gold fails to parse and is kept as a string. A string of digits needs its JSON
    // quotes.
    try {
        return server::Json::parse(word);
    } catch (const server::JsonError&) {
        return word;
    }
}

// The arrow reaches the in-process server itself, while the dot, as in kill, restart and
// latencySeconds, reaches the object that holds it.
server::Faults& faults(Journey& journey) {
    return journey.server()->faults();
}

const Step setValue("server set PATH VALUE", "Changes the player, as in: server set wallet.virtual 500",
                    [](Journey& journey, const Arguments& arguments) {
                        account::set(journey, arguments[0], readValue(arguments[1]));
                    });

void expectValue(Journey& journey, const Arguments& arguments) {
    const auto actual = [&] { return account::value(journey, arguments[0]); };
    // The stored value is read again at each check and compared as JSON, so the number 500 does
    // not match the string "500". After a timeout it is read once more, for the message.
    if (!journey.runUntil([&] { return actual() == readValue(arguments[1]); })) fail("it is {}", actual().dump());
}
const Step expect("server expect PATH VALUE", "Waits until the stored player has that value.", expectValue);

void printValue(Journey& journey, const Arguments& arguments) {
    fmt::print("{}\n", account::value(journey, arguments.size() ? arguments[0] : "").dump());
}
const Step print("server print [PATH]", "Prints the stored player, or one value of it.", printValue);

void forceFish(Journey& journey, const Arguments& arguments) {
    // Without STARS an empty optional is passed, which keeps "not given" apart from a rating of 0.
    account::forceNextFish(journey, arguments[0], arguments.size() > 1 ? arguments.integer(1) : std::optional<int>());
}
const Step fish("server fish ID [STARS]", "Decides the next bite.", forceFish);

void pushMessage(Journey& journey, const Arguments& arguments) {
    // Parsed directly and not through readValue: a message that is not valid JSON raises an error
    // here instead of being sent as a string.
    account::push(journey, server::Json::parse(arguments[0]));
}
const Step push("server push JSON", "Sends the player an application message.", pushMessage);

void failCommand(Journey& journey, const Arguments& arguments) {
    // Entries are keyed by command, so a second step for the same command replaces the code of one
    // still waiting, while different commands can wait side by side.
    faults(journey).failCommands[arguments[0]] = arguments.size() > 1 ? arguments[1] : "UNKNOWN";
}
const Step failure("server fail COMMAND [CODE]", "Refuses the next command of that type.", failCommand);

void setFault(Journey& journey, const Arguments& arguments) {
    // Pointers to members let one assignment serve all the switches, and the failure message lists
    // the names from this same map. A new fault needs an entry here and its name in the step's
    // help text.
    static const std::map<std::string, bool server::Faults::*> switches{
        {"offline", &server::Faults::refuseConnections}, {"no-sockets", &server::Faults::refuseSockets},
        {"stall", &server::Faults::stallSockets},        {"no-pongs", &server::Faults::dropPongs},
        {"maintenance", &server::Faults::maintenance},   {"no-upkeep", &server::Faults::holdUpkeep},
    };
    const auto found = switches.find(arguments[0]);
    if (found == switches.end()) fail("the faults are {}", fmt::join(std::views::keys(switches), ", "));
    // Just the named switch is written, so several faults can be on together.
    faults(journey).*found->second = arguments.flag(1);
}
const Step fault("server fault NAME ON/OFF", "offline, no-sockets, stall, no-pongs, maintenance or no-upkeep.",
                 setFault);

void addHttpFault(Journey& journey, const Arguments& arguments) {
    using enum HttpFault::Kind;
    // These names are the words a journey writes; the failure message is built from them, but the
    // step's help text repeats them by hand.
    static const std::map<std::string, HttpFault::Kind> kinds{
        {"status", Status},
        {"cut", Cut},
        {"short", Short},
        {"corrupt", Corrupt},
        {"ignore-range", IgnoreRange},
        {"stall", Stall},
        {"stall-midway", StallMidway},
    };
    const auto found = kinds.find(arguments[1]);
    if (found == kinds.end()) fail("the faults are {}", fmt::join(std::views::keys(kinds), ", "));
    // Faults are added to the list and do not replace one another, so two steps for the same path
    // leave two entries. The reference is used at once, before the list can grow again and move
    // its elements. Without AMOUNT the fault keeps its default amount.
    HttpFault& added = faults(journey).http.emplace_back(arguments[0], found->second);
    if (arguments.size() > 2) added.amount = arguments.integer(2);
}
const Step http("server http PATH FAULT [AMOUNT]",
                "Spoils one answer: status, cut, short, corrupt, ignore-range, stall, stall-midway.", addHttpFault);

void cutSockets(Journey& journey, const Arguments& arguments) {
    // With a count, this just arms the fault and the socket stays open for now. It is the presence
    // of the argument that decides, so "server cut 0" also goes this way and not to the immediate
    // cut.
    if (arguments.size()) faults(journey).cutAfterFrames = arguments.integer(0);
    else journey.server()->cutSockets();
}
const Step cut("server cut [FRAMES]", "Cuts the socket, now or after so many messages.", cutSockets);

void setLatency(Journey& journey, const Arguments& arguments) {
    journey.server().latencySeconds = arguments.number(0);
}
const Step latency("server latency SECONDS", "Delays every message.", setLatency);

const Step forget("server forget", "Drops its sessions, so that none can be resumed.",
                  [](Journey& journey, const Arguments&) { journey.server()->forgetSessions(); });
// Called on the holder, which outlives the server it stops; that is what lets a later restart step
// bring one up again.
const Step kill("server kill", "Stops it as a crash would.",
                [](Journey& journey, const Arguments&) { journey.server().kill(); });
const Step restart("server restart", "Starts it again with the players it had stored.",
                   [](Journey& journey, const Arguments&) { journey.server().restart(); });

} // namespace
} // namespace tidelark
