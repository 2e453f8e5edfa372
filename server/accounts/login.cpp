// Logging in, and the settings and small reports that belong to an account rather than to the game.
#include "platform/log.h"
#include "server/accounts/phone_verification.h"
#include "server/commands/command.h"
#include "server/game/adventures/adventures.h"
#include "server/game/duel/duel.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/progress.h"
#include "server/game/tournaments/tournaments.h"
#include "server/game/upkeep.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

constexpr std::size_t MAX_SETTINGS_BYTES = 256 * 1024;
constexpr std::size_t MAX_LOGGED_BYTES = 500;

Json logIn(Call& call) {
    if (call.world.faults.maintenance) throw Refusal("MAINTENANCE_MODE", "The server is under maintenance");
    auto& player = call.player;
    const auto previousLogin = std::exchange(loginTimeOf(player), formatTime(player.now));
    player.user.merge(newLoginMark(call.caller.sessionId, previousLogin));
    // Pictures that the server hosts, such as those of tournaments, are named by the address the client uses.
    setOrigin(player, call.caller.origin);
    if (!call.world.faults.holdUpkeep) runUpkeep(player);
    // An adventure that ended while the player was away is placed now: the result is the client's whole copy of the
    // player, and a grant added after it would reach the client with no sideband to tell of it.
    settleAdventures(call);
    // The flavour of the tutorial is the player's own (a prepared player may ask for it) or, on a server that gives
    // the duel tutorial, chosen at the first login.
    if (previousLogin.isNull() && call.world.options.duelTutorial) setDuelTutorial(player, true);

    call.pushes = LoginTopic::messagesFor(player);
    // The schedule has just gone out with the other topics.
    Json::Array alreadySent;
    tellTournamentScheduleChange(player, alreadySent);
    return {{"user", player.user},
            {"maintenanceWindowId", 0},
            {"accountVerificationStatus", verificationStatusOf(player)},
            {"isNewUser", previousLogin.isNull()},
            {"isInH2HFtue", inDuelTutorial(player)},
            {"targetedAdsConsentCode", adsConsentOf(player).code()}};
}

Json liveConfig(const Player& player) {
    auto configs = player.rules["liveConfig"];
    addDuelLiveConfig(player, configs);
    for (auto& [key, config] : configs.members()) config["key"] = key;
    return {{"ostrelConfigs", configs}};
}

Json updateClientSettings(Call& call) {
    const auto& settings = call.params["settings"];
    require(settings.isObject() && settings.dump().size() <= MAX_SETTINGS_BYTES, "The settings cannot be stored");
    clientSettingsOf(call.player) = settings;
    return Json::object();
}

Json updateAdsConsent(Call& call) {
    const auto consent = adsConsentOf(call.player);
    consent.json().merge(adsConsentPatch(call.params["allow"].flagOr(false)));
    if (call.params["hasSeenGDPRModal"].flagOr(false)) consent.requiresGdprModal() = false;
    return Json::object();
}

Json buildVersions(Call&) {
    return {{"gitHash", "local"},
            {"buildNumber", "1"},
            {"serverMajorVersion", "1"},
            {"serverMinorVersion", "0"},
            {"environment", "local"}};
}

Json logClientLine(Call& call) {
    auto line = call.params["message"].textOr();
    if (line.find(call.caller.token) != line.npos) line = "(a line that holds the token)";
    logDebug("Server: {} says {:?}", call.player.id, line.substr(0, MAX_LOGGED_BYTES));
    return Json::object();
}

const LoginTopic ostrel{"ostrel", "OstrelConfigUpdatedMessage", liveConfig};

const Command commands[] = {
    {"UserLoginCommand", logIn, Access::Connected},
    {"UpdateClientSettingsCommand", updateClientSettings},
    {"UpdateTargetedAdsConsentStateCommand", updateAdsConsent},
    {"GetBuildVersionsCommand", buildVersions, Access::Connected},
    {"LogCommand", logClientLine, Access::Connected},
    // The texts that ship with the client are always the newest.
    {"StartLocDataSubscriptionCommand", acknowledge, Access::Connected},
    {"ClientTimingInfoCommand", acknowledge, Access::Connected},
    {"PostAnalyticCommand", acknowledge, Access::Connected},
    {"RegisterForNotificationsCommand", acknowledge, Access::Connected},
    {"ClickedNotificationCommand", acknowledge, Access::Connected},
};

} // namespace
} // namespace tidelark::server
