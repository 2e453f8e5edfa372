// The picture of any player, by its address or by the player's id.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class SocialUserServiceApi;
class Sprite;
class WebImage;
struct SocialUserInfo;

class ProfilePicController : public Component {
public:
    Handle<WebImage> profilePicImage;
    std::string userId;

    std::string ImageUrl() const;
    void setUserId(std::string uid) { userId = std::move(uid); }
    /// Rejected when there is no picture to load; the default one shows then.
    Task<> setImageUrl(const std::string& imageUrl) const;
    void setSprite(Ref<Sprite> sprite) const;
    void reset() const;

    /// Without an address it looks the player up, and then never fails.
    Task<> setUserAndImage(std::string uid, const std::string& imageUrl);
    Task<> setUserAndImage(const Ref<SocialUserInfo>& info);

    void onButtonPress() const;

private:
    Task<> lookUpPicture();
    DESCRIBED;
    Needs<SocialUserServiceApi> socialUserService;
};

} // namespace tidelark
