// Commands register themselves beside the rules they run:
//
//     const Command setLure{"SetLureCommand", [](Call& call) { ...; return Json::object(); }};
//
// A handler changes `call.player` and returns the result, or throws a Refusal. Saving the player and telling the
// client what has changed is not its business. It may change other players too, through `call.playerById(id)`, and
// send them messages with `call.pushTo(id, message)`: all of it is committed with the command, or none of it.
#pragma once

#include "server/commands/caller.h"
#include "server/commands/effects.h"
#include "server/game/player.h"
#include "server/support/refusal.h"

namespace tidelark::server {

struct World;

struct Call {
    World& world;
    const Caller& caller;
    Player& player;
    const Json& params;
    /// Topic messages that follow the response, on this session only.
    Json::Array pushes;
    /// Other players and the messages for them.
    Effects& effects;

    /// Another player, changed in the same transaction; its client gets a sideband push of what changed. The call's
    /// own id gives `player`. Refuses an unknown id.
    Player& playerById(std::string_view userId) { return effects.player(userId); }
    /// Sent after the commit to every session of that player, this one included when it is the caller's. Dropped for
    /// a player that is unknown or has no session.
    void pushTo(std::string_view userId, Json message) { effects.push(userId, std::move(message)); }
};

enum class Access {
    LoggedIn,
    /// Any session, also before its login.
    Connected,
    /// Logged in, on a server that was started with its debug commands.
    Debug,
};

class Command {
public:
    using Handler = Json (*)(Call&);

    Command(std::string_view type, Handler handler, Access access = Access::LoggedIn);
    static const Command* find(std::string_view type);

    const Handler handler;
    const Access access;
};

/// A topic whose current state is pushed after every login.
class LoginTopic {
public:
    using Content = Json (*)(const Player&);

    LoginTopic(std::string_view topic, std::string_view messageType, Content content);
    static Json::Array messagesFor(const Player& player);

private:
    std::string_view _messageType;
    Content _content;
};

/// The handler of a command that only needs to be received.
Json acknowledge(Call&);

} // namespace tidelark::server
