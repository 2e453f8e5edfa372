/*
 * Answers one HTTP call from start to end. answerHttp checks the body's size and the target, takes
 * at most one injected fault for the path, has route choose the answer and then lets the fault
 * spoil it. route tries the table of API calls first, then, for GET alone, content, pictures and
 * conf.json. An API function returns its bare result or throws; answerInEnvelope wraps both
 * outcomes, so refusals and bad JSON still travel as a normal reply, while other exceptions become
 * a 500.
 */
#include "server/http/http_api.h"

#include "platform/log.h"
#include "server/accounts/profile.h"
#include "server/game/account/network_links.h"
#include "server/game/records/duel.h"
#include "server/game/records/inventory.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/stored_player.h"
#include "server/game/records/wallet.h"
#include "server/http/content_host.h"
#include "server/shared/bots.h"
#include "server/support/refusal.h"
#include "server/world.h"

#include <boost/url/parse.hpp>

namespace tidelark::server {
namespace {

constexpr std::string_view CONTENT_PATH = "/content/";

Json bootConfig(World&, const HttpCall&) {
    return {{"authConfig", {{"secondaryFacebookAuthEnabled", false}}}};
}

// A client whose shaHash is the current one gets null, so the whole tables are sent only when they
// differ.
Json updatedGameData(World& world, const HttpCall& call) {
    const auto& gameData = world.tables.gameData();
    const auto params = Json::parse(call.body);
    return {{"gameData", params["shaHash"] == gameData["shaHash"] ? Json() : gameData}};
}

/// A guest's token never expires, and a network's lasts as long as the network says, so each is its own upgrade.
Json upgradeToken(World& world, const HttpCall& call) {
    const auto credentials = Json::parse(call.body);
    // A guest whose token is unknown is not refused here; it still has to pass provesIdentity, as
    // a network's user does.
    const bool isGuest =
        credentials["networkId"] == GUEST_NETWORK && world.accounts.findUserByToken(credentials["token"].textOr());
    if (!isGuest && !provesIdentity(world, credentials))
        throw Refusal("AUTH_FAILURE", "These credentials prove no identity");
    return credentials;
}

Json generateTestJwt(World&, const HttpCall&) {
    throw Refusal("FEATURE_DISABLED", "Credentials are not handed out without proof of identity");
}

// Identities of other networks and unknown guests are skipped without an error, so the list can be
// shorter than the request. Each state repeats its identity, by which the caller can match the
// two.
Json gameStates(World& world, const HttpCall& call) {
    const auto params = Json::parse(call.body);
    auto states = Json::array();
    for (const auto& identity : params["networkIdentities"].items()) {
        if (identity["socialNetworkId"] != GUEST_NETWORK) continue;
        const auto userId = world.accounts.findUserByToken(identity["socialNetworkUserId"].text());
        if (!userId) continue;
        const auto player = world.accounts.loadPlayer(*userId);
        const auto& user = storedUserOf(player);
        states.append({{"userId", *userId},
                       {"socialInfo", socialInfoOf(player, call.origin)},
                       {"networkIdentity", identity},
                       {"trophies", duelRecordIn(user).trophies()},
                       {"coins", walletIn(user).coins()},
                       {"premium", walletIn(user).premium()},
                       {"maxTour", inventoryIn(user).locations().size()},
                       {"createTime", dateJoinedIn(user)},
                       {"lastLoginTime", loginTimeOf(player).textOr(dateJoinedIn(user).text())},
                       {"dateJoined", dateJoinedIn(user)}});
    }
    return {{"userGameStates", states}};
}

struct ApiCall {
    HttpMethod method;
    std::string_view path;
    Json (*answer)(World&, const HttpCall&);
};

// route stops at the first row with the call's path, so a second row for the same path with
// another method would never be reached.
constexpr ApiCall API_CALLS[] = {
    {HttpMethod::Get, "/api/boot/config", bootConfig},
    {HttpMethod::Post, "/api/gameData/updated", updatedGameData},
    {HttpMethod::Post, "/api/auth/upgradeToken", upgradeToken},
    {HttpMethod::Post, "/api/auth/generateTestJwt", generateTestJwt},
    {HttpMethod::Post, "/api/user/gameStates", gameStates},
};

HttpReply answerInEnvelope(World& world, const HttpCall& call, const ApiCall& api) {
    Json envelope{{"OOSCode", "NONE"}, {"serverTime", formatTime(world.now())}};
    try {
        // The right side is evaluated first, so a call that throws leaves no "result" in the
        // envelope.
        envelope["result"] = api.answer(world, call);
    } catch (const Refusal& refusal) {
        // This replaces the "NONE" set above; the HTTP status stays 200, and the client learns of
        // the failure from OOSCode.
        envelope.merge({{"OOSCode", "ACTION_FAILED"}, {"exception", refusal.toJson()}});
    } catch (const JsonError& error) {
        envelope.merge({{"OOSCode", "INVALID_REQUEST"}, {"exception", Refusal("INVALID_DATA", error.what()).toJson()}});
    }
    return HttpReply::json(envelope);
}

HttpReply servePicture(World& world, std::string_view name) {
    // A bot's picture is named apart from the stored ones, so it needs no look-up on disk.
    auto png = world.botPictures.find(name);
    if (!png) png = world.accounts.loadPicture(name);
    if (!png) return {.status = 404};
    return {.headers = {{"Content-Type", "image/png"}}, .body = std::move(*png)};
}

HttpReply route(World& world, const HttpCall& call, std::string_view path, const std::optional<std::string>& range) {
    for (const auto& api : API_CALLS)
        if (api.path == path) return api.method == call.method ? answerInEnvelope(world, call, api) : HttpReply{405};

    if (call.method != HttpMethod::Get) return {.status = 404};
    if (path.starts_with(CONTENT_PATH))
        return serveFile(world.options.contentFolder / "host", path.substr(CONTENT_PATH.size()), range);
    if (path.starts_with(PICTURE_PATH)) return servePicture(world, path.substr(PICTURE_PATH.size()));
    // Any folders may come before the name, but content is matched earlier: "/content/conf.json"
    // is looked up as a file.
    if (path.ends_with("/conf.json"))
        return HttpReply::json({{"GameServerURL", call.origin}, {"inMaintenanceMode", world.faults.maintenance}});
    return {.status = 404};
}

// Picks the first fault with uses left whose path occurs anywhere in the call's path, and spends
// one use. With times at 2, two matching calls are spoiled and the third goes on to later faults
// in the list.
std::optional<HttpFault> takeFault(Faults& faults, std::string_view path) {
    for (auto& fault : faults.http) {
        if (fault.times <= 0 || path.find(fault.path) == path.npos) continue;
        --fault.times;
        return fault;
    }
    return std::nullopt;
}

void spoil(HttpReply& reply, const HttpFault& fault) {
    // Capped at the body's size, so that Short cannot subtract below zero: an amount of 500 on a
    // body of 200 bytes gives 200.
    const auto bytes = std::min(std::size_t(fault.amount), reply.bodySize());
    switch (fault.kind) {
    case HttpFault::Kind::Status: reply = {.status = fault.amount}; break;
    case HttpFault::Kind::Cut: reply.cutAfter = bytes; break;
    case HttpFault::Kind::Short:
        // A file's part is only made to end sooner; the file stays as it is. Unlike Cut, this
        // lowers bodySize() too, so the shorter body looks complete.
        if (reply.bodyFile) reply.bodyFile->size -= bytes;
        else reply.body.resize(reply.body.size() - bytes);
        break;
    case HttpFault::Kind::Stall: reply.stalled = true; break;
    case HttpFault::Kind::StallMidway: reply.stallAfter = bytes; break;
    case HttpFault::Kind::IgnoreRange: break;
    case HttpFault::Kind::Corrupt:
        // The bytes of a file can only be altered in memory, so they are read into the body first.
        // Inverting them keeps the length.
        reply.loadBody();
        for (char& byte : reply.body) byte = char(~byte);
        break;
    }
}

} // namespace

HttpReply answerHttp(World& world, const HttpCall& call) {
    if (call.body.size() > HttpCall::MAX_BODY_SIZE) return {.status = 413};
    const auto url = boost::urls::parse_origin_form(call.target);
    if (!url) return {.status = 400};
    // path() is percent-decoded and leaves out the query, so routes and faults are matched against
    // "/content/a b" for "/content/a%20b?x=1".
    const std::string path = url->path();

    // Taken before routing, so a use is spent even when the call ends in a 404 or an exception.
    const auto fault = takeFault(world.faults, path);
    const bool ignoreRange = fault && fault->kind == HttpFault::Kind::IgnoreRange;
    try {
        auto reply = route(world, call, path, ignoreRange ? std::nullopt : call.headers.get("Range"));
        if (fault) spoil(reply, *fault);
        return reply;
    } catch (const std::exception& error) {
        logError("Server: a request failed: {}", error.what());
        return {.status = 500};
    }
}

} // namespace tidelark::server
