/*
 * Hands an invitation to the phone's share sheet and, once it has been shared, tells analytics and
 * the friend service. A separate row of buttons opens the game's pages elsewhere, with addresses
 * taken from the game data's settings once, at start; a key with a missing or empty address opens
 * nothing.
 */
#include "screens/social/share/share_controller.h"

#include "analytics/analytics_service_api.h"
#include "analytics/events/analytics_event.h"
#include "core/events/event_hub.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "platform/phone/link_opener.h"
#include "platform/phone/phone.h"
#include "platform/phone/share_sheet.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "social/friends/friend_service_api.h"

namespace tidelark {

DESCRIBE(ShareController, Component) {
    NEEDS(friendService, userService);
}

DESCRIBE(CommunityRow, Component) {
    METHODS(onTwitter, onYoutube, onFacebook, onDiscord, onReddit, onInstagram);
}

void ShareController::launchShareModal(const std::string& analyticFrom, const std::string& subject,
                                       const std::string& msg) {
    // The sheet may answer once the screen has gone; the copies still find the services.
    phone<ShareSheet>().share(
        subject, msg,
        [analyticFrom, friends = friendService, users = userService](ShareResult result, const std::string& target) {
            // Any result but Shared leaves no trace: neither analytics nor the friend service
            // hears of it.
            if (result != ShareResult::Shared) return;
            sendAnalyticsInviteShare(users.get(), analyticFrom, target, true);
            // Sent for every shared message, while the analytics call above drops all but
            // "friend-invite". A failure here is swallowed.
            friends->sendAppInvite().catch_(noOwner, [] {}).done();
        });
}

void ShareController::sendAnalyticsInviteShare(const Handle<UserServiceApi>& users, const std::string& analyticFrom,
                                               const std::string& platform, bool isExternal) {
    if (analyticFrom != "friend-invite") return;
    const auto user = users ? users->getUser() : nullptr;
    if (!user) return;
    // An external share to "mail" gives CONTEXT external, SENT_BY the player's id and
    // SEND_PLATFORM mail; an internal one carries no SEND_PLATFORM.
    AnalyticsParameters parameters{{"CONTEXT", isExternal ? "external" : "internal"}, {"SENT_BY", user->id}};
    if (isExternal) parameters["SEND_PLATFORM"] = platform;
    postAnalytics("invite-flow", parameters);
}

void CommunityRow::onStart() {
    if (const auto gameData = cachedGameData()) _settings = gameData->settings;
}

void CommunityRow::open(const std::string& key) const {
    if (const auto found = _settings.find(key); found != _settings.end() && !found->second.empty())
        phone<LinkOpener>().open(found->second);
}

} // namespace tidelark
