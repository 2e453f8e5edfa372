/*
 * Turns a user id into a name and picture by trying sources in a fixed order: a built-in persona,
 * a registered override, then the social service, with a placeholder if that fails. The start-up
 * initializer has to run before such lookups, since it obtains the service and fills the list that
 * the intro bots draw from.
 */
#include "app/users/user_info_manager.h"

#include "assets/asset_manager.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"

namespace tidelark {

class LoginManager;

DESCRIBE(UserInfoManager, Component) {}

namespace {

using InfoPromise = Promise<Ref<SocialUserInfo>>;

constexpr std::string_view introBotPrefix = "bot:intro:";
constexpr std::string_view tournamentBotPrefix = "bot:tournament";
constexpr std::string_view ftueBotUserId = "bot:ftue:1:1";

UserInfoManager::Persona ftueBotInfoData() {
    return {"Isolde", "Images/bot-photos/isolde"};
}

Ref<SocialUserInfo> infoOf(const std::string& userId, const UserInfoManager::Persona& persona) {
    return makeRef<SocialUserInfo>(SocialUserInfo{.userId = userId, .name = persona.first, .imageUrl = persona.second});
}

// The texture itself is not passed on. Since loadTexture() resolves with nothing on failure, the
// record still arrives then, with its imageUrl unchanged.
InfoPromise readyForDisplay(const Ref<SocialUserInfo>& profile) {
    // A copy, since the service's record is shared.
    auto info = makeRef<SocialUserInfo>(*profile);
    info->name = NameUtil::trimToLength(info->name);
    if (!info->imageUrl.empty())
        return AssetManager::instance()->loadTexture(info->imageUrl).continueWith(noOwner, [info] { return info; });
    info->imageUrl = UserInfoManager::UNKNOWN_IMAGE;
    return InfoPromise::resolved(info);
}

} // namespace

bool UserInfoManager::isBot(std::string_view userId) {
    return userId.starts_with(tournamentBotPrefix);
}

void UserInfoManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer<LoginManager>(this, &UserInfoManager::startupInitializer);
}

void UserInfoManager::startupInitializer() {
    socialUserService = getService<SocialUserServiceApi>();
    introBotsData = {ftueBotInfoData()};
}

std::optional<UserInfoManager::Persona> UserInfoManager::getBotInfoIfIsBot(std::string_view userId) const {
    if (userId == ftueBotUserId) return ftueBotInfoData();
    if (!userId.starts_with(introBotPrefix) || introBotsData.empty()) return std::nullopt;
    const auto number = parseInt(userId.substr(introBotPrefix.size()));
    if (!number) return std::nullopt;
    // The number wraps round the list, and the signed size keeps a negative remainder negative
    // until abs() folds it back: with three personas, 7 gives 1, and -7 gives -1, then 1. The
    // check for an empty list above prevents a modulo by zero.
    return introBotsData[std::abs(*number % std::ssize(introBotsData))];
}

InfoPromise UserInfoManager::getSocialUserInfoData(const std::string& userId) {
    if (userId.empty()) return InfoPromise::rejected(NonFatalException("invalid user id"));
    // Personas come before overrides, so an override for an id that has a persona has no effect.
    if (const auto persona = getBotInfoIfIsBot(userId)) return InfoPromise::resolved(infoOf(userId, *persona));
    // Handed out as registered: the name is not trimmed and the picture is not loaded first.
    if (const auto* override = findValue(socialUserInfoOverrides, userId)) return InfoPromise::resolved(*override);
    // The handler is chained after readyForDisplay(), so a failure there ends in the placeholder
    // too.
    return socialUserService->getSocialUserInfo(userId).then(this, &readyForDisplay).catch_(this, [userId] {
        return infoOf(userId, {UNKNOWN_NAME, UNKNOWN_IMAGE});
    });
}

} // namespace tidelark
