#include "tools/drive/account.h"

#include "server/fronts/in_process_server.h"

namespace tidelark::account {
namespace {

/// Empty while the journey plays one game. As with one game before its first connection, there is no player yet
/// for a game that has not logged in.
std::string named(Journey& journey) {
    if (journey.playsAlone()) return {};
    auto known = journey.knownAccountOf(journey.playing());
    if (!known) throw InvalidOperation(fmt::format("{} has not logged in yet", journey.playing()));
    return std::move(*known);
}

} // namespace

server::Json value(Journey& journey, std::string_view path) {
    const std::string id = named(journey);
    return id.empty() ? journey.server()->playerValue(path) : journey.server()->playerValueOf(id, path);
}

void set(Journey& journey, std::string_view path, const server::Json& value) {
    if (const std::string id = named(journey); id.empty()) journey.server()->setPlayerValue(path, value);
    else journey.server()->setPlayerValueOf(id, path, value);
}

void change(Journey& journey, const std::function<void(server::Player&)>& change) {
    if (const std::string id = named(journey); id.empty()) journey.server()->changePlayer(change);
    else journey.server()->changePlayerOf(id, change);
}

void forceNextFish(Journey& journey, std::string_view fishId, std::optional<int> stars) {
    if (const std::string id = named(journey); id.empty()) journey.server()->forceNextFish(fishId, stars);
    else journey.server()->forceNextFishOf(id, fishId, stars);
}

void push(Journey& journey, const server::Json& message) {
    if (const std::string id = named(journey); id.empty()) journey.server()->push(message);
    else journey.server()->pushTo(id, message);
}

} // namespace tidelark::account
