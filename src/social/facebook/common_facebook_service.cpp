/*
 * Keeps Graph API results in three caches and stores the login between sessions. A cache miss
 * calls the matching load method of the derived class, so that class only has to fetch. The stored
 * login is split between the credential store and the preferences, and the static methods keep the
 * two in step.
 */
#include "social/facebook/common_facebook_service.h"

#include "core/cache/cache_builder.h"
#include "core/time/time_util.h"
#include "engine/json/serializer.h"
#include "platform/phone/credential_store.h"

namespace tidelark {
namespace {

constexpr int CACHE_LIFE_MINUTES = 60;
constexpr int MAX_CACHE_ENTRIES = 100;

// An entry lives for at most 60 minutes. Beyond 100 entries the least recently used one goes
// first.
template <class Value>
Ref<ICache<std::string, Value>> graphCache(ValueLoaderFxn<std::string, Value> loader) {
    return CacheBuilder<std::string, Value>()
        .setMaxTimeToLive(Duration::fromMinutes(CACHE_LIFE_MINUTES))
        .setEvictionPolicy(LRU_POLICY(MAX_CACHE_ENTRIES))
        .setValueLoader(std::move(loader))
        .build();
}

} // namespace

// The loaders are bound to virtual methods, so they reach the derived class's versions. No cache
// may be asked for a value until the derived object is fully built.
CommonFacebookService::CommonFacebookService(Ref<IFacebookServiceSetupData> setupData)
    : setupData(std::move(setupData)),
      socialUserCache(graphCache<Ref<FacebookSocialUser>>({this, &CommonFacebookService::loadSocialUser})),
      imageUrlCache(graphCache<std::string>({this, &CommonFacebookService::loadImageUrl})),
      userFriendsCache(graphCache<FacebookSocialUsers>({this, &CommonFacebookService::loadUserFriends})) {}

Task<FacebookSocialUsers> CommonFacebookService::getUserFriends() {
    // Checked before the cache is asked, so nothing is ever loaded or kept under an empty id.
    if (fbUserId().empty()) return Promise<FacebookSocialUsers>::rejected(Exception("Not connected to Facebook"));
    return userFriendsCache->get(fbUserId());
}

void CommonFacebookService::saveFacebookSettings(const std::string& token, const DateTime& expiry,
                                                 const std::string& userId) {
    // Stored as JSON text, quotes included, which is why loadFacebookTokenString parses it.
    phone<CredentialStore>().write(KEY_ACCESS_TOKEN_STRING, Json(token).toString());
    preferences().setString(KEY_ACCESS_TOKEN_EXPIRY, toJsonText(expiry));
    preferences().setString(KEY_FB_USER_ID, userId);
    preferences().save();
}

std::optional<std::string> CommonFacebookService::loadFacebookTokenString() {
    const auto stored = phone<CredentialStore>().read(KEY_ACCESS_TOKEN_STRING);
    if (stored.empty()) return std::nullopt;
    return Json::parse(stored).asString();
}

DateTime CommonFacebookService::loadFacebookTokenExpiry() {
    const auto stored = preferences().getString(KEY_ACCESS_TOKEN_EXPIRY);
    // Falling back to the present time means that a missing expiry never looks like one that lies
    // ahead.
    return stored.empty() ? TimeUtil::instantToSystemDateTime(TimeUtil::systemNow()) : fromJsonText<DateTime>(stored);
}

std::string CommonFacebookService::loadFacebookUserId() {
    return preferences().getString(KEY_FB_USER_ID);
}

void CommonFacebookService::clearFacebookSettings() {
    phone<CredentialStore>().remove(KEY_ACCESS_TOKEN_STRING);
    // The token's key is removed from the preferences too, although saveFacebookSettings writes it
    // only to the credential store.
    for (const char* key : {KEY_ACCESS_TOKEN_STRING, KEY_ACCESS_TOKEN_EXPIRY, KEY_FB_USER_ID})
        preferences().remove(key);
    preferences().save();
}

} // namespace tidelark
