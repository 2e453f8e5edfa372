// Decides when each command is sent, and matches the responses. A command is active from then until its response
// arrives, whether or not the session is up meanwhile. There is no time-out.
#pragma once

#include "connection/commands/command_messages.h"
#include "engine/async/promise.h"

#include <list>
#include <map>

namespace tidelark {

class CommandQueue {
public:
    static constexpr std::size_t MAX_ACTIVE_COMMANDS = 8;
    static constexpr std::string_view RESEND_COMMANDS_KEY = "RESEND_COMMANDS";

    /// `send` gives the request its id. The persistent commands of the last run are queued again at once.
    explicit CommandQueue(Action<Ref<ApplicationMessage>> send);

    Task<Ref<ClientCommandResponse>> queueCommand(SerializableClientCommand command);
    /// False unless the message is a command's response.
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message);
    bool canRunCommand(const SerializableClientCommand& command) const;

private:
    struct CommandNode {
        Ref<ClientCommandRequest> request;
        Promise<Ref<ClientCommandResponse>> responsePromise;
    };

    void sendWhatCanRun();
    void savePersistentCommands() const;

    Action<Ref<ApplicationMessage>> _send;
    /// By request id.
    std::map<std::string, CommandNode> _activeCommands;
    std::list<CommandNode> _pendingCommands;
    std::vector<Ref<ClientCommandRequest>> _persistentCommands;
};

} // namespace tidelark
