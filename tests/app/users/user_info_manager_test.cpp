/*
 * Checks that a lookup through UserInfoManager yields a name and picture for each kind of user id:
 * bots, a player the service knows, an overridden player and ids that cannot be resolved. A small
 * service with one profile replaces the real one and rejects other ids, which forces the
 * fallbacks. Start-up must finish before the manager is asked.
 */
#include "app/users/user_info_manager.h"
#include "core/startup/startup_initializer_manager.h"
#include "social/users/social_user_service_api.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

using Lookup = Promise<Ref<SocialUserInfo>>;

/// Knows one player.
struct OneProfile : Object, SocialUserServiceApi {
    Lookup getSocialUserInfo(const std::string& userId) override {
        return userId == profile->userId ? Lookup::resolved(profile) : Lookup::rejected(Exception("Unknown"));
    }
    // Only the lookup above carries data; the remaining overrides return empty results to complete
    // the interface.
    Task<ProfileAndIdentity> getMySocialUserInfo() override { return {}; }
    Lookup updateUserName(const std::string&) override { return {}; }
    Lookup updateUserProfileImage(std::optional<std::string>, std::optional<std::string>) override { return {}; }
    Task<OrderedMap<std::string, std::string>> getFriendUserIds(SNID, std::vector<std::string>) override { return {}; }
    void invalidateSocialUserInfo(const std::string&) override {}

    Ref<SocialUserInfo> profile = makeRef<SocialUserInfo>(SocialUserInfo{.userId = "u1", .name = "Bartholomew Heron"});
};

// Gives start-up a login step that does nothing and so completes at once.
struct LoginManager : Component {
    void onCreate() override { StartupInitializerManager::instance()->addInitializer(this, &LoginManager::logIn); }
    void logIn() {}
};

struct UserInfo : CoreTest {
    void addManagers() override {
        StartupManager::instance()->addSceneObject<LoginManager>();
        StartupManager::instance()->addSceneObject<UserInfoManager>();
        ServiceLocator::instance()->register_<SocialUserServiceApi>(service);
    }
    // Held by the fixture so that the test can look at the service's own profile after the
    // lookups.
    Ref<OneProfile> service = makeRef<OneProfile>();
};

TEST_F(UserInfo, EveryIdGetsSomethingToShow) {
    ASSERT_TRUE(runUntil([] { return StartupInitializerManager::instance()->finished(); }));
    const auto manager = UserInfoManager::instance();
    // The service rejects "u2", so its name can only come from the override. "bot:intro:7" gets an
    // override too, but the table expects the bot's own identity to win.
    for (const char* userId : {"u2", "bot:intro:7"})
        manager->addSocialInfoOverride(userId,
                                       makeRef<SocialUserInfo>(SocialUserInfo{.userId = userId, .name = "Stand-in"}));

    // Expected values are the name, a space and the image path. A number after "bot:intro:" is
    // accepted even when negative, while "x" falls back to the default identity. The 17-character
    // name of "u1" is cut to its first 14 characters plus three dots. The override for "u2" is
    // returned without a default picture.
    const std::pair<const char*, const char*> cases[] = {
        {"bot:ftue:1:1", "Isolde Images/bot-photos/isolde"},
        {"bot:intro:7", "Isolde Images/bot-photos/isolde"},
        {"bot:intro:-3", "Isolde Images/bot-photos/isolde"},
        {"bot:intro:x", "JOHN DOE Images/UserPhotoDefault"},
        {"bot:tournament1", "JOHN DOE Images/UserPhotoDefault"},
        {"u1", "Bartholomew He... Images/UserPhotoDefault"},
        {"u2", "Stand-in "},
    };
    for (const auto& [userId, expected] : cases) {
        const auto info = await(manager->getSocialUserInfoData(userId));
        EXPECT_EQ(info->name + " " + info->imageUrl, expected);
        // Fallback identities must carry the id that was asked for too, or callers could not match
        // the answer to the user.
        EXPECT_EQ(info->userId, userId);
    }
    // The shortening must happen on a copy, since the profile object belongs to the service.
    EXPECT_EQ(service->profile->name, "Bartholomew Heron");
    EXPECT_TRUE(manager->getSocialUserInfoData("").error().is<NonFatalException>());
}

} // namespace
} // namespace tidelark
