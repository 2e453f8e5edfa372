// Turns transport messages into the text of WebSocket frames and back. The JSON work of large ones is done on workers,
// one batch at a time in each direction; a small one that finds no batch under way is done at once. Both stay in order.
#pragma once

#include "connection/transport/transport_messages.h"
#include "engine/async/promise.h"

#include <variant>

namespace tidelark {

class SendQueue : public Object {
public:
    /// In UTF-16 units. A longer envelope has its payload compressed.
    static constexpr std::size_t MAX_OUTGOING_MESSAGE_LENGTH = 102400;
    /// In bytes of text, below the length that is compressed. Larger messages, in either direction, go to a worker.
    static constexpr std::size_t MAX_INLINE_LENGTH = 32768;

    SendQueue(Action<std::string> sendFrame, Action<Error> onFailure)
        : _sendFrame(std::move(sendFrame)), _onFailure(std::move(onFailure)) {}

    /// Takes the message as it is now: later changes to it are not sent.
    void push(const Ref<TransportLayerMessage>& message);
    /// Drops everything that has not been sent, also what is with a worker.
    void clear();

private:
    Task<> drain();
    void sendNow(const std::string& frame);

    Action<std::string> _sendFrame;
    Action<Error> _onFailure;
    std::vector<Json> _waiting;
    int _clearCount = 0;
    bool _draining = false;
};

class ReceiveQueue : public Object {
public:
    struct Handlers {
        Action<Ref<TransportLayerMessage>> onMessage;
        Action<> onClosed;
        /// A frame did not parse, or `onMessage` threw. The queue goes on.
        Action<Error> onFailure;
    };

    explicit ReceiveQueue(Handlers handlers) : _handlers(std::move(handlers)) {}

    void push(std::string frame);
    /// The close is handled after every frame that came before it.
    void pushClose();
    /// Drops everything that has not been handled, also what is with a worker.
    void clear();

private:
    using Parsed = std::variant<Ref<TransportLayerMessage>, Error>;

    static Parsed parse(const std::string& frame);
    Task<> drain();
    void handle(const Parsed& parsed) const;

    Handlers _handlers;
    std::vector<std::string> _waiting;
    int _clearCount = 0;
    bool _closeWaiting = false;
    bool _draining = false;
};

} // namespace tidelark
