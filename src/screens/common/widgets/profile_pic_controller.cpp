/*
 * Shows a player's picture through one WebImage, which also holds the current address. A caller
 * gives an address, a sprite or a player's id; with an id alone the address is fetched from the
 * social service first, and then takes the same path as a given one.
 */
#include "screens/common/widgets/profile_pic_controller.h"

#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "screens/common/settings_analytics.h"
#include "social/users/social_user_service_api.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(ProfilePicController, Component) {
    FIELD(profilePicImage);
    METHODS(reset, onButtonPress);
    NEEDS(socialUserService);
}

std::string ProfilePicController::ImageUrl() const {
    return profilePicImage->imageUrl.value_or("");
}

Task<> ProfilePicController::setImageUrl(const std::string& imageUrl) const {
    return profilePicImage->setImageUrl(imageUrl);
}

void ProfilePicController::setSprite(Ref<Sprite> sprite) const {
    profilePicImage->setSprite(std::move(sprite));
}

void ProfilePicController::reset() const {
    profilePicImage->setToDefaultImage();
}

Task<> ProfilePicController::setUserAndImage(std::string uid, const std::string& imageUrl) {
    userId = std::move(uid);
    // Only the lookup is wrapped in outcomeOf; a given address returns the load itself, so its
    // failure reaches the caller.
    return imageUrl.empty() ? Promise<>(outcomeOf(lookUpPicture())) : setImageUrl(imageUrl);
}

Task<> ProfilePicController::setUserAndImage(const Ref<SocialUserInfo>& info) {
    return setUserAndImage(info->userId, info->imageUrl);
}

Task<> ProfilePicController::lookUpPicture() {
    const auto info = co_await socialUserService->getSocialUserInfo(userId);
    // The widget may be gone by the time the service answers, so its image is touched only after
    // this check.
    if (alive()) co_await setImageUrl(info->imageUrl);
}

void ProfilePicController::onButtonPress() const {
    reportMenuEntered("PROFILE");
}

} // namespace tidelark
