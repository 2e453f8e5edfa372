#include "server/commands/effects.h"

#include "server/game/player.h"
#include "server/game/upkeep.h"
#include "server/session/sessions.h"
#include "server/support/refusal.h"
#include "server/world.h"

namespace tidelark::server {

Effects::Effects(World& world) : _world(world) {}

Effects::~Effects() = default;

void Effects::include(Player& player) {
    _included[player.id] = &player;
}

Player* Effects::findPlayer(std::string_view userId) {
    if (const auto found = _included.find(userId); found != _included.end()) return found->second;
    if (const auto found = _loaded.find(userId); found != _loaded.end()) return found->second.get();
    if (!_world.accounts.hasPlayer(userId)) return nullptr;
    auto& player = _loaded[std::string(userId)] = std::make_unique<Player>(_world, std::string(userId));
    if (!_world.faults.holdUpkeep) runUpkeep(*player);
    return player.get();
}

Player& Effects::player(std::string_view userId) {
    auto* player = findPlayer(userId);
    if (!player) throw Refusal("INVALID_DATA", "There is no such player");
    return *player;
}

void Effects::push(std::string_view userId, Json message) {
    // Delivered after the commit, when the arena of the records that it may have been taken from is let go of.
    _deliveries.push_back({std::string(userId), onHeap(std::move(message))});
}

void Effects::save() {
    std::vector<Delivery> sidebands;
    for (auto& [id, player] : _loaded) {
        if (auto sideband = player->sideband(); !sideband.isNull())
            sidebands.push_back(
                {id, {{"topic", "user"}, {"sideband", std::move(sideband)}, {"type", "UserStateUpdatedMessage"}}});
        player->save();
    }
    // A player learns of its new state before the messages that speak of it.
    _deliveries.insert(_deliveries.begin(), std::make_move_iterator(sidebands.begin()),
                       std::make_move_iterator(sidebands.end()));
}

void Effects::deliver() {
    auto deliveries = std::move(_deliveries);
    _deliveries.clear();
    if (!_world.sessions) return;
    // A session can outlive its player's account by a little: a deleted player hears nothing more.
    for (const auto& delivery : deliveries)
        if (_world.accounts.hasPlayer(delivery.userId)) _world.sessions->push(delivery.userId, delivery.message);
}

} // namespace tidelark::server
