#include "connection/game_server_topic.h"

#include "connection/game_server_proxy.h"

namespace tidelark {

GameServerTopic::GameServerTopic(GameServerProxy& serverProxy, std::string id) : Topic(&serverProxy, std::move(id)) {}

std::vector<GameServerTopic::Factory>& GameServerTopic::factories() {
    // Process-wide: filled as the program loads, the same for every game.
    static std::vector<Factory> registered;
    return registered;
}

void GameServerTopic::publishSidebandData(const RawJson& rawSidebandData) const {
    as<GameServerProxy>(serverProxy())->handleSidebandData(rawSidebandData).done();
}

} // namespace tidelark
