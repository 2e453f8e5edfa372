/*
 * Keeps one map from name to entry for each kind of entry. Constructors put commands and login
 * topics into their maps, and the static lookups read them back. The maps hold views and pointers,
 * not copies, so names and entries must outlive them.
 */
#include "server/commands/command.h"

#include <map>

namespace tidelark::server {
namespace {

template <class Entry>
std::map<std::string_view, const Entry*>& registry() {
    // Built on first use, so a static command in another source file can register whatever the
    // order of initialization.
    static std::map<std::string_view, const Entry*> entries;
    return entries;
}

template <class Entry>
void enrol(std::string_view name, const Entry* entry) {
    if (!registry<Entry>().emplace(name, entry).second) throw InvalidOperation(std::string(name) + " is defined twice");
}

} // namespace

Command::Command(std::string_view type, Handler handler, Access access) : handler(handler), access(access) {
    enrol(type, this);
}

const Command* Command::find(std::string_view type) {
    const auto found = registry<Command>().find(type);
    return found == registry<Command>().end() ? nullptr : found->second;
}

LoginTopic::LoginTopic(std::string_view topic, std::string_view messageType, Content content)
    : _messageType(messageType), _content(content) {
    enrol(topic, this);
}

Json::Array LoginTopic::messagesFor(const Player& player) {
    Json::Array messages;
    // Goes in order of topic name, not of registration.
    for (const auto& [name, topic] : registry<LoginTopic>())
        messages.emplace_back(topic->_content(player)).merge({{"topic", name}, {"type", topic->_messageType}});
    return messages;
}

Json acknowledge(Call&) {
    return Json::object();
}

} // namespace tidelark::server
