/*
 * Holds commands back until they may run, sends them and pairs each response with its caller. A
 * command enters the pending list, moves to the active map when it is sent, and leaves that map
 * when its response arrives. Both queueing and answering rescan the pending list. Persistent
 * commands are also mirrored in the preferences from queueing until the answer, and the
 * constructor queues the stored ones anew.
 */
#include "connection/commands/command_queue.h"

#include "engine/json/serializer.h"
#include "platform/preferences.h"

namespace tidelark {

static std::vector<SerializableClientCommand> loadPersistentCommands() {
    const std::string text = preferences().getString(CommandQueue::RESEND_COMMANDS_KEY);
    if (text.empty()) return {};
    try {
        auto commands = fromJsonText<std::vector<SerializableClientCommand>>(text);
        for (auto& command : commands) {
            if (command.type.empty()) throw JsonError("A stored command has no type");
            // The stored text holds just the parameters and the type, so this flag has to be set
            // again or the command would drop out of the next save. The other flags take their
            // defaults, so a restored command runs as a user transaction.
            command.isPersistent = true;
        }
        return commands;
    } catch (const JsonError&) {
        preferences().remove(CommandQueue::RESEND_COMMANDS_KEY);
        return {};
    }
}

CommandQueue::CommandQueue(Action<Ref<ApplicationMessage>> send) : _send(std::move(send)) {
    for (auto& command : loadPersistentCommands()) queueCommand(std::move(command)).done();
}

Task<Ref<ClientCommandResponse>> CommandQueue::queueCommand(SerializableClientCommand command) {
    const CommandNode node{makeRef<ClientCommandRequest>()};
    node.request->command = std::move(command);
    _pendingCommands.push_back(node);
    if (node.request->command.isPersistent) {
        _persistentCommands.push_back(node.request);
        savePersistentCommands();
    }
    sendWhatCanRun();
    return node.responsePromise;
}

bool CommandQueue::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto response = as<ClientCommandResponse>(message);
    if (!response) return false;
    // Taken out before the caller hears of it, since the caller may queue the next command from its handler.
    const auto answered = _activeCommands.extract(response->commandMessageId);
    // A response that matches no active command is still consumed.
    if (!answered) return true;

    const CommandNode& node = answered.mapped();
    if (std::erase(_persistentCommands, node.request)) savePersistentCommands();
    node.responsePromise.resolve(response);
    sendWhatCanRun();
    return true;
}

bool CommandQueue::canRunCommand(const SerializableClientCommand& command) const {
    if (_activeCommands.size() >= MAX_ACTIVE_COMMANDS) return false;
    const auto isTransaction = [](const auto& active) { return active.second.request->command.isUserTransaction; };
    return !command.isUserTransaction || std::ranges::none_of(_activeCommands, isTransaction);
}

// A blocked command does not hold up those behind it. With nothing active and a transaction, a
// read and a second transaction pending, the first two go out and the third waits for the first
// one's answer. Transactions keep their order among themselves.
void CommandQueue::sendWhatCanRun() {
    for (auto node = _pendingCommands.begin(); node != _pendingCommands.end();) {
        if (canRunCommand(node->request->command)) {
            _send(node->request);
            // Must follow the send, which gives the request the id used as key here.
            _activeCommands.emplace(node->request->id, *node);
            node = _pendingCommands.erase(node);
        } else {
            ++node;
        }
    }
}

void CommandQueue::savePersistentCommands() const {
    Json commands = Json::array();
    for (const auto& request : _persistentCommands) commands.append(toJson(request->command));
    if (_persistentCommands.empty()) preferences().remove(RESEND_COMMANDS_KEY);
    else preferences().setString(RESEND_COMMANDS_KEY, commands.toString());
    preferences().save();
}

} // namespace tidelark
