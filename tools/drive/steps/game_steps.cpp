// Steps for journeys that play more than one game: which one the following steps touch, and what one asks of the
// server about another. The games use their own services and connection, as a screen would.
#include "connection/connection_service_api.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "tools/drive/step.h"

namespace tidelark {

/// The server's test command that sends another player an application message.
struct DebugPushCommand : NonTransactionCommand {
    struct Params {
        std::string userId;
        Json message;
    };
};

DESCRIBE(DebugPushCommand::Params) {
    FIELDS(userId, message);
}

namespace {

/// Waits for the game's answer; fails when it is refused or does not come.
template <class T>
T awaited(Journey& journey, const Promise<T>& answer, std::string_view what) {
    if (!journey.runUntil([&] { return !answer.isPending(); })) fail("{} took more than {} s", what, journey.timeLimit);
    if (answer.isRejected()) fail("{} failed: {}", what, answer.error().message());
    if constexpr (!std::is_void_v<T>) return answer.result();
}

void switchGame(Journey& journey, const Arguments& arguments) {
    journey.switchTo(arguments[0]);
}
const Step as("as NAME", "Later steps touch this game, a new one with its own account at first; the first is me.",
              switchGame);

void readSummary(Journey& journey, const Arguments& arguments) {
    const std::string userId = journey.accountOf(arguments[0]);
    journey.game();
    const auto users = safeGetService<UserServiceApi>();
    if (!users) fail("the game has no user service yet");
    const Ref<UserSummary> summary = awaited(journey, users->getUserSummary(userId), "the summary");
    if (!summary || summary->userId != userId) fail("the summary is not that of {}", userId);
    fmt::print("{} reads {}: {}\n", journey.playing(), arguments[0], toJson(summary).toString());
}
const Step summary("read summary of GAME", "Asks the server for that game's player's summary, by id, and prints it.",
                   readSummary);

void pushTo(Journey& journey, const Arguments& arguments) {
    const std::string userId = journey.accountOf(arguments[0]);
    journey.game();
    const auto connection = safeGetService<ConnectionServiceApi>();
    if (!connection) fail("the game has no connection yet");
    awaited(journey, connection->runCommand<DebugPushCommand>({userId, Json::parse(arguments[1])}), "the push");
}
const Step push("push to GAME JSON", "Sends that game's player an application message, by a command of this game's.",
                pushTo);

} // namespace
} // namespace tidelark
