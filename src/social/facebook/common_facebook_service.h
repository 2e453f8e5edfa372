// What an implementation over the Graph API needs on any device: the player's login, caches of what it has fetched,
// and the stored token.
#pragma once

#include "core/cache/cache.h"
#include "social/facebook/facebook_service_api.h"

namespace tidelark {

class CommonFacebookService : public Object, public FacebookServiceApi {
public:
    static constexpr const char* KEY_ACCESS_TOKEN_STRING = "FBaccessToken";
    static constexpr const char* KEY_ACCESS_TOKEN_EXPIRY = "FBtokenExpiry";
    static constexpr const char* KEY_FB_USER_ID = "FBuserId";

    /// The token goes to the protected storage, the other two to the preferences.
    static void saveFacebookSettings(const std::string& token, const DateTime& expiry, const std::string& userId);
    static std::optional<std::string> loadFacebookTokenString();
    /// The device's present time when none is stored.
    static DateTime loadFacebookTokenExpiry();
    static std::string loadFacebookUserId();
    static void clearFacebookSettings();

    Task<> init() override { return facebookSdkInitPromise; }
    Task<std::string> getImageUrl(const std::string& userId) override { return imageUrlCache->get(userId); }
    Task<Ref<FacebookSocialUser>> getSocialUser(const std::string& userId) override {
        return socialUserCache->get(userId);
    }
    Task<FacebookSocialUsers> getUserFriends() override;
    const std::string& fbUserId() const { return authInfo->userId; }

protected:
    static constexpr int MAX_FRIENDS = 200;
    static constexpr const char* FACEBOOK_READ_PERMISSIONS = "public_profile,user_friends";

    explicit CommonFacebookService(Ref<IFacebookServiceSetupData> setupData);

    static std::string getPictureQueryString(const std::string& userId) { return "/" + userId + "/picture"; }

    virtual Task<Ref<FacebookSocialUser>> loadSocialUser(std::string userId) = 0;
    virtual Task<std::string> loadImageUrl(std::string userId) = 0;
    virtual Task<FacebookSocialUsers> loadUserFriends() = 0;

    Ref<IFacebookServiceSetupData> setupData;
    Ref<FBAuthInfo> authInfo = makeRef<FBAuthInfo>();
    /// Resolved when the SDK's start-up has ended, however it went.
    Promise<> facebookSdkInitPromise;

private:
    Ref<ICache<std::string, Ref<FacebookSocialUser>>> socialUserCache;
    Ref<ICache<std::string, std::string>> imageUrlCache;
    /// By the logged-in player's id.
    Ref<ICache<std::string, FacebookSocialUsers>> userFriendsCache;
};

} // namespace tidelark
