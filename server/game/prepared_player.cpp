/*
 * Builds an account's starting records in two stages. Loading reads a JSON file and lays it over
 * the chain of bases that its "extends" members name. Starting gives the player a blank user and
 * an identity, then runs the beginner from the rules and the loaded JSON through the same apply
 * step, so the second adds to what the first gave.
 */
#include "server/game/prepared_player.h"

#include "server/game/equipment/inventory.h"
#include "server/game/player.h"
#include "server/game/progress/levels.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/prepared.h"
#include "server/game/rewards/bags.h"
#include "server/game/upkeep.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

constexpr int MAX_EXTENDS_DEPTH = 16;

// The first file has depth 0, so with a limit of 16 a chain of 17 files loads; an 18th, as in a
// loop, throws before it is read.
Json loadWithBases(const Path& file, int depth) {
    if (depth > MAX_EXTENDS_DEPTH) throw InvalidArgument(file.string() + " extends itself");
    auto prepared = Json::parse(readFile(file));
    const PreparedPlayer<const Json> read(prepared);
    if (!read.hasExtends()) return prepared;
    auto base = loadWithBases(file.parent_path() / (std::string(read.extends().text()) + ".json"), depth + 1);
    base.merge(prepared);
    return base;
}

void apply(Player& player, const Json& json) {
    const PreparedPlayer prepared(json);
    if (prepared.hasLevel()) setLevel(player, prepared.level().integer());
    for (const auto& [fishId, lure] : prepared.lures().members()) {
        addLureCopies(player, fishId, 1);
        // The copy added above gives the player the lure, into which the file's own members are
        // then merged.
        ownedLure(player, fishId).merge(lure);
    }
    for (const auto& each : prepared.rods().items()) {
        const PreparedRods rod(each);
        for (auto left = rod.count().integerOr(1); left > 0; --left)
            addRod(player, rod.locationId().text(), rod.level().integerOr(1), rod.rarity().textOr("common"));
    }
    for (const auto& each : prepared.bags().items()) {
        const PreparedBag bag(each);
        addBag(player, bag.bagType().text(), bag.lures().flagOr(true) ? BagContents::Lures : BagContents::Rods);
    }
    // Merged last, so that members given here override what the level, lures, rods and bags above
    // have written.
    if (prepared.hasUser()) player.user.merge(prepared.user());
    if (prepared.hasNotes()) player.notes.merge(prepared.notes());
}

} // namespace

Json loadPreparedPlayer(const Path& file) {
    return loadWithBases(file, 0);
}

void startPlayer(Player& player, const Json& prepared) {
    player.user = player.rules["blankUser"];
    player.notes = Json::object();
    player.user.merge(newPlayerIdentity(player.id, fmt::format("Angler{:04}", player.dice.index(10'000)),
                                        formatTime(player.now), player.id.substr(0, 8)));
    readyFreeBag(player);
    runUpkeep(player);
    apply(player, player.rules["beginner"]);
    apply(player, prepared);
}

} // namespace tidelark::server
