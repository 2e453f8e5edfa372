// A topic that hands its data to one service: the first to subscribe, which keeps it for the life of the topic.
#pragma once

#include "connection/game_server_topic.h"
#include "engine/async/callback.h"

namespace tidelark {

template <class Data>
class SingleSubscriberTopic : public GameServerTopic {
public:
    using GameServerTopic::GameServerTopic;

    /// The first subscriber stays.
    void initSubscription(Action<Data> subscriber) {
        if (!_subscriber) _subscriber = std::move(subscriber);
    }

protected:
    /// False while there is no subscriber.
    bool deliver(const Data& data) const {
        _subscriber(data);
        return bool(_subscriber);
    }

private:
    Action<Data> _subscriber;
};

} // namespace tidelark
