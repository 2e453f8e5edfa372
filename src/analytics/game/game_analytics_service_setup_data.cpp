/*
 * Supplies the analytics hub with what it needs to know about the game: which events are urgent,
 * which ones refresh the profile, and who the player is. When a provider sends an event,
 * updateEventFromUserInfo() fills in the player's details, with a longer set for profile updates.
 * Fields are added only where missing, so values set by whoever created the event win. Client
 * settings are read from the logged-in user and saved through the user service. A separate
 * listener turns wallet updates into currency reports.
 */
#include "analytics/game/game_analytics_service_setup_data.h"

#include "analytics/analytics_utils.h"
#include "analytics/game/game_analytics_constants.h"
#include "analytics/game/game_analytics_providers.h"
#include "core/events/event_hub.h"
#include "core/localization/loc_manager.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "platform/phone/device.h"
#include "services/player/client_settings.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/user.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "social/facebook/facebook_service_api.h"
#include "social/friends/friend_service_api.h"
#include "social/links/referral_service.h"

namespace tidelark {
namespace {

namespace Name = GameAnalyticsConstants::Event;
namespace Key = GameAnalyticsConstants::Parameter;
namespace Profile = GameAnalyticsConstants::UserValue;

// Keeps a field present with a recognisable word where the text is empty: an empty session id goes
// out as "none".
std::string textOr(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

// The caller picks sessionKey because a profile stores the session under a different name from an
// ordinary event. Data that may be absent, such as the join date or wallet, leaves its field out
// instead of sending a made-up value.
void addCommonFields(AnalyticsEvent& event, const User& user, const char* sessionKey) {
    event.addIfMissing({{Key::UID, user.id},
                        {Key::PLATFORM, CoreAnalyticsUtils::getPlatformString()},
                        {Key::PLAYER_NAME, user.username},
                        {Key::PLAYER_DEVICE_MODEL, phone<Device>().model()},
                        {Key::PLAYER_DEVICE_TYPE, phone<Device>().type()},
                        {sessionKey, textOr(user.activeSessionId, "none")}});
    if (user.dateJoined) event.addIfMissing(Key::DATE_JOINED, TimeUtil::instantToSimpleISO8601Format(*user.dateJoined));
    if (const auto& wallet = user.wallet)
        event.addIfMissing({{Key::WALLET_PC, wallet->premium}, {Key::WALLET_VC, wallet->virtualCoins}});

    // Both checks matter: the service may be absent or logged out, and even a logged-in service
    // may return no account.
    if (const auto facebook = safeGetService<FacebookServiceApi>(); facebook && facebook->isLoggedIn({}))
        if (const auto account = facebook->getLoggedInUser())
            event.addIfMissing(Profile::FACEBOOK_NAME, textOr(account->userId, "unknown"));
    // An empty friend list is reported as 0, whereas a missing service leaves the count out, so
    // the two cases can be told apart.
    if (const auto friends = safeGetService<FriendServiceApi>())
        event.addIfMissing(Profile::FRIEND_COUNT, int(friends->getFriendUserIds().size()));
}

void addProfileFields(AnalyticsEvent& event, const User& user) {
    if (const auto& duels = user.h2hUserData)
        event.addIfMissing({{Profile::TOTAL_H2H_WINS, duels->wins},
                            {Profile::TOTAL_H2H_LOSSES, duels->losses},
                            {Profile::TOTAL_TROPHIES, duels->trophies}});
    if (user.mysteryBoxUserData) event.addIfMissing(Profile::TOTAL_MEDALS, user.mysteryBoxUserData->medals);
    if (user.referralUserData) event.addIfMissing(Profile::FRIEND_CODE, user.referralUserData->code);
    // Unlike the records above, level is read without a check, so a user must have one before a
    // profile is built.
    event.addIfMissing({{Profile::LEVEL, user.level->level}, {Profile::XP, user.level->xp}});
    // Asks first whether the manager exists, so that building a profile does not depend on
    // localization being up.
    if (LocManager::instanceValid())
        event.addIfMissing(Profile::LANGUAGE_SELECTED, LocManager::instance()->currentLanguage());
}

} // namespace

// Passes on `this` while it is still being constructed. The game's settings objects merely store
// it; nothing on that path may call back into this class yet.
GameAnalyticsServiceSetupData::GameAnalyticsServiceSetupData() : _providers(createGameAnalyticsProviders(this)) {}

// Joined by the hub with its own list of payment events. Posting one of these makes a ready
// provider send its queue at once, which matters on pause, when the next tick may be long in
// coming.
OrderedSet<std::string> GameAnalyticsServiceSetupData::gameEventsToFlush() const {
    return {Name::PAUSED, Name::RESUMED};
}

// Each name is looked up as a preferences key and then converted to its client settings name, so
// renaming one would leave the old preference behind.
std::vector<std::string> GameAnalyticsServiceSetupData::playerPrefEventsToMoveToClientSettings() const {
    return {Name::VIEW_STORE_ITEM_1, Name::PURCHASE_FLOW_1, Name::ENTERED_TOURNAMENTS_1, Name::SPENT_PREMIUM_CURRENCY_1,
            Name::SEASON_POINTS_EARNED_100};
}

bool GameAnalyticsServiceSetupData::shouldUpdateUserProfile(const AnalyticsEvent& event) const {
    // Only the final step counts: WHAT equal to "tutorialComplete" gives true, and any other step
    // returns false straight away.
    if (event.eventName == Name::FTUE_STEP_COMPLETE) return event.getText(Key::WHAT) == "tutorialComplete";
    if (event.eventName == Name::TOURNAMENT)
        return event.getText(Key::CONTEXT) == GameAnalyticsConstants::Value::TOURNAMENT_SCORE_POSTED;
    return event.eventName == Name::LANGUAGE_SELECT;
}

// Null once nobody is logged in. Providers take that as the signal to send a closing event and
// stop.
Ref<IAnalyticsBelUser> GameAnalyticsServiceSetupData::getUser() const {
    return loggedInUser();
}

Ref<IAnalyticsServiceClientSettingData> GameAnalyticsServiceSetupData::clientSettings() const {
    const auto user = loggedInUser();
    return user ? user->clientSettings : nullptr;
}

void GameAnalyticsServiceSetupData::saveClientSettings() {
    if (const auto users = safeGetService<UserServiceApi>())
        users->updateClientSettings(users->getUser()->clientSettings).done();
}

void GameAnalyticsServiceSetupData::updateEventFromUserInfo(AnalyticsEvent& event) const {
    // Providers set event.user to the last known player before calling this, so events still
    // queued at logout can be filled in. One of the two users must exist, as the result is
    // dereferenced below.
    const Ref<User> user = loggedInUser() ? loggedInUser() : as<User>(event.user);
    const bool isProfile = is<UserUpdateEvent>(&event);
    addCommonFields(event, *user, isProfile ? Profile::LAST_SESSION_ID : Key::SESSION_ID);
    if (isProfile) addProfileFields(event, *user);
}

void GameAnalyticsServiceSetupData::sendPurchaseFlowInfo(const std::string& stepName, const std::string& message,
                                                         std::optional<int> stage) {
    AnalyticsUtils::sendPurchaseFlowInfo(stepName, message, stage);
}

void GameAnalyticsServiceSetupData::sendPurchaseFlowError(const std::string& stepName, const std::string& message,
                                                          std::optional<int> stage) {
    AnalyticsUtils::sendPurchaseFlowError(stepName, message, stage);
}

void GameAnalyticsServiceSetupData::sendPurchaseFlowEvent(const std::string& stepName,
                                                          const AnalyticsParameters& extra) {
    AnalyticsUtils::sendPurchaseFlowEvent(stepName, extra);
}

void AnalyticEventListener::registerListeners() {
    eventHub().subscribe<WalletUpdatedEvent>(this, [](const WalletUpdatedEvent& event) {
        const Wallet& before = *event.prevWallet;
        const Wallet& now = *event.wallet;
        // An update that leaves both balances alone is ignored. Going from 10 premium and 500
        // coins to 10 and 450 is reported; 10 and 500 again is not.
        if (now.premium != before.premium || now.virtualCoins != before.virtualCoins)
            AnalyticsUtils::sendCurrencyFlowAnalytic(before, now);
    });
}

void AnalyticEventListener::cleanup() {
    // The hub may already be gone at shutdown, and asking for it then must be avoided.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

} // namespace tidelark
