// Steps that look at the reports the server keeps about a player.
#include "server/fronts/in_process_server.h"
#include "server/world.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

/// Those the current game's player made about that game's, oldest first.
std::vector<server::Json> reportsOn(Journey& journey, const std::string& game) {
    const std::string reported = journey.accountOf(game);
    const auto reporter = journey.knownAccountOf(journey.playing());
    // This fails at once instead of counting as no reports, even inside a caller's wait, so the
    // reporting game must have logged in before either step is used.
    if (!reporter) fail("{} has not logged in yet", journey.playing());
    auto& shared = journey.server()->world().shared;
    std::vector<server::Json> reports;
    // The index finds reports by the reported player only, so each is loaded and kept only if the
    // current game's player made it. The order of the ids is kept, and expectNewest relies on it
    // when it takes the last.
    for (const auto& id : shared.idsFor("flaggedContent", reported))
        if (auto report = shared.load("flaggedContent", id); report["reporterId"].textOr() == *reporter)
            reports.push_back(std::move(report));
    return reports;
}

void expectCount(Journey& journey, const Arguments& arguments) {
    const auto count = std::size_t(arguments.integer(1));
    // The count must match exactly: with COUNT 1 and two reports the step waits out its limit and
    // fails with "there are 2". COUNT 0 passes at once if there are none yet.
    if (!journey.runUntil([&] { return reportsOn(journey, arguments[0]).size() == count; }))
        fail("there are {}", reportsOn(journey, arguments[0]).size());
}
const Step count("server expect reports on GAME COUNT",
                 "Waits until the server keeps so many reports by this game's player about that game's.", expectCount);

void expectNewest(Journey& journey, const Arguments& arguments) {
    const auto reasons = server::Json::parse(arguments[1]);
    // Without NOTES the expected value is null, so a report that carries notes does not match.
    const auto notes = arguments.size() > 2 ? server::Json(arguments[2]) : server::Json();
    const auto newest = [&] {
        const auto reports = reportsOn(journey, arguments[0]);
        return reports.empty() ? server::Json() : reports.back();
    };
    // Each check reads the reports afresh, so an older report in last place only delays the match
    // until a newer one arrives.
    if (!journey.runUntil([&] { return newest()["reasons"] == reasons && newest()["notes"] == notes; }))
        fail("the newest is {}", newest().dump());
}
const Step newest("server expect report on GAME REASONS [NOTES]",
                  "Waits until the newest report by this game's player about that game's gives those reasons, a JSON "
                  "list, and those notes.",
                  expectNewest);

} // namespace
} // namespace tidelark
