// The base of the game's server-push topics. A topic registers itself in its .cpp, and every proxy then makes one:
//
//     const TopicRegistration<StoreTopic> registration;
//
// A service reaches it with `getTopic<StoreTopic>()`. See docs/connection.md.
#pragma once

#include "connection/transport/topic.h"
#include "engine/json/json.h"

namespace tidelark {

class GameServerProxy;

class GameServerTopic : public Topic {
public:
    using Factory = Ref<GameServerTopic> (*)(GameServerProxy&);

    GameServerTopic(GameServerProxy& serverProxy, std::string id);

    static std::vector<Factory>& factories();

protected:
    /// Hands the delta that a message carries, if any, to the services.
    void publishSidebandData(const RawJson& rawSidebandData) const;
};

template <std::derived_from<GameServerTopic> T>
struct TopicRegistration {
    TopicRegistration() {
        GameServerTopic::factories().push_back(
            [](GameServerProxy& proxy) -> Ref<GameServerTopic> { return makeRef<T>(proxy); });
    }
};

} // namespace tidelark
