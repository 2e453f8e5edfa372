// The game's services. A constructor may look up those above it, so the order is binding.
#include "analytics/game/game_advertising_service_setup_data.h"
#include "analytics/game/game_analytics_service_setup_data.h"
#include "analytics/hub/analytics_service.h"
#include "app/navigation/game_goal_navigator.h"
#include "app/startup/adapters/account_adapters.h"
#include "app/startup/adapters/connection_adapters.h"
#include "app/startup/adapters/player_adapters.h"
#include "app/startup/adapters/social_adapters.h"
#include "app/startup/game_startup_manager.h"
#include "connection/accounts/apple/apple_sign_in_service.h"
#include "connection/accounts/auth_service.h"
#include "connection/accounts/deletion_service.h"
#include "connection/accounts/guest_service.h"
#include "connection/accounts/zend_service.h"
#include "connection/boot/boot_service.h"
#include "connection/config/build_versions_service.h"
#include "connection/config/maintenance_service.h"
#include "connection/config/ostrel_service.h"
#include "connection/config/runtime_config_service.h"
#include "connection/connection_service.h"
#include "connection/debug/debug_service.h"
#include "connection/http/request_service.h"
#include "connection/localization/localization_service.h"
#include "core/sound/sound_manager.h"
#include "screens/social/facebook/facebook_login_form_controller.h"
#include "services/player/fishing/fish_service.h"
#include "services/player/gamedata/game_data_service.h"
#include "services/player/h2h/h2h_service.h"
#include "services/player/lure_school/lure_school_service.h"
#include "services/player/match/match_service.h"
#include "services/player/tutorial/ftue_service.h"
#include "services/player/user_service.h"
#include "services/player/watch_and_earn/watch_and_earn_service.h"
#include "services/progression/achievements/achievement_service.h"
#include "services/progression/adventures/adventure_service.h"
#include "services/progression/gifts/gift_service.h"
#include "services/progression/inbox/messaging_service.h"
#include "services/progression/leaderboards/leaderboard_service.h"
#include "services/progression/mystery_boxes/mystery_box_service.h"
#include "services/progression/notifications/notification_service.h"
#include "services/progression/prize_wheel/prize_wheel_service.h"
#include "services/progression/promo_codes/promo_code_service.h"
#include "services/progression/rewards/reward_service.h"
#include "services/progression/seasons/reward_season_service.h"
#include "services/progression/store/store_service.h"
#include "services/progression/tournaments/tournament_service.h"
#include "social/chat/chat_service.h"
#include "social/facebook/facebook_service.h"
#include "social/friends/friend_service.h"
#include "social/links/deep_linking_service.h"
#include "social/links/referral_service.h"
#include "social/messages/flagged_content_service.h"
#include "social/messages/user_message_service.h"
#include "social/users/social_user_service.h"

namespace tidelark {
namespace {

// Makes the service and registers it under Api, the type that getService is asked for:
// add<BootServiceApi, BootService>() is found as BootServiceApi. Api and Service are named by the
// caller and Args are deduced. The arguments come by value and are moved on, so a setup data Ref
// passes into the service and no owner stays behind here.
template <class Api, class Service, class... Args>
void add(Args... args) {
    ServiceLocator::instance()->register_<Api>(makeRef<Service>(std::move(args)...));
}

// Handed to the debug service as a callback, so both lookups happen when it is called and not at
// registration. A missing sound manager is skipped, and the auth state is reset either way.
void forgetUser() {
    if (const auto sound = SoundManager::instance()) sound->resetUserSettings();
    getService<AuthServiceApi>()->resetAuthState();
}

// A plain function lets the mystery box service ask this without including the tutorial manager.
// The instance is looked up at each call.
bool isFtueGiftBox() {
    return FTUEManager::instance()->isFtueGiftBox();
}

} // namespace

// The binding order concerns what constructors look up. The adapters look up their services when a
// method is called, so they may use one that is registered further down: the maintenance adapter
// asks for UserServiceApi, which comes later. A service that calls such a method from its
// constructor would have to move below the service it reaches.
void GameStartupManager::registerServices() {
    // Registered without add because the object exists already: preInitialize took it from the
    // boot flow and must have run before this. Making a new one would leave the boot flow and the
    // services with two different instances.
    ServiceLocator::instance()->register_<RuntimeConfigServiceApi>(runtimeConfigService);
    add<RequestServiceApi, RequestService>(makeRef<GameRequestServiceSetupData>());
    add<BootServiceApi, BootService>();
    // The Facebook and guest providers are made in the constructor of this setup data, so they
    // exist before AuthService does.
    add<AuthServiceApi, AuthService>(makeRef<GameAuthServiceSetupData>());
    add<MaintenanceServiceApi, MaintenanceService>(makeRef<GameMaintenanceServiceSetupData>());
    add<ConnectionServiceApi, ConnectionService>(makeRef<GameConnectionServiceSetupData>());
    add<DebugServiceApi, DebugService>(forgetUser);
    add<DeepLinkingServiceApi, DeepLinkingService>();
    // The adapters for maintenance, friends and support all ask this service.
    add<UserServiceApi, UserService>();
    add<GameDataServiceApi, GameDataService>(makeRef<GameGameDataServiceSetupData>());
    add<BuildVersionsServiceApi, BuildVersionsService>(makeRef<GameBuildVersionsServiceSetupData>());
    add<AnalyticsServiceApi, AnalyticsService>(makeRef<GameAnalyticsServiceSetupData>());
    add<NotificationServiceApi, NotificationService>();
    add<ChatServiceApi, ChatService>(makeRef<GameChatServiceSetupData>());
    add<FtueServiceApi, FtueService>();
    add<FriendServiceApi, FriendService>(makeRef<GameFriendServiceSetupData>());
    // Comes before the Facebook service, so that the form controller is installed by the time that
    // service is constructed.
    FacebookLoginFormController::install();
    add<FacebookServiceApi, FacebookService>(makeRef<GameFacebookServiceSetupData>());
    add<GuestServiceApi, GuestService>();
    add<AppleSignInServiceApi, AppleSignInService>(makeRef<GameAppleSignInServiceSetupData>());
    add<SocialUserServiceApi, SocialUserService>(makeRef<GameSocialUserServiceSetupData>());
    add<StoreServiceApi, StoreService>();
    add<MessagingServiceApi, MessagingService>();
    add<OstrelServiceApi, OstrelService>();
    add<ZendServiceApi, ZendService>(makeRef<GameZendServiceSetupData>());
    add<PromoCodeServiceApi, PromoCodeService>();
    add<LocalizationServiceApi, LocalizationService>();
    add<ReferralServiceApi, ReferralService>(makeRef<GameReferralServiceSetupData>());
    add<RewardServiceApi, RewardService>();
    add<MysteryBoxServiceApi, MysteryBoxService>(isFtueGiftBox);
    add<AchievementServiceApi, AchievementService>();
    add<AdventureServiceApi, AdventureService>();
    add<RewardSeasonServiceApi, RewardSeasonService>();
    add<GiftServiceApi, GiftService>();
    add<UserMessageServiceApi, UserMessageService>(makeRef<GameUserMessageServiceSetupData>());
    add<FishServiceApi, FishService>();
    add<LeaderboardServiceApi, LeaderboardService>();
    add<TournamentServiceApi, TournamentService>();
    add<AdvertisingServiceApi, AdvertisingService>();
    // The constructor takes no setup data, so it is set right after registration.
    // WatchAndEarnService, made next, can already find the advertising service with its setup data
    // in place.
    getService<AdvertisingServiceApi>()->setSetupData(makeRef<GameAdvertisingServiceSetupData>());
    add<WatchAndEarnServiceApi, WatchAndEarnService>();
    add<DeletionServiceApi, DeletionService>();
    add<FlaggedContentServiceApi, FlaggedContentService>();
    add<MatchServiceApi, MatchService>();
    // Its adapter reaches up to the asset manager and the duel chat, which the service itself then
    // need not include.
    add<H2HServiceApi, H2HService>(makeRef<GameH2HServiceSetupData>());
    add<PrizeWheelServiceApi, PrizeWheelService>();
    add<LureSchoolServiceApi, LureSchoolService>(makeRef<GameLureSchoolServiceSetupData>());
    // Being last, it can look up every service above, but none of their constructors can look it
    // up. Callers ask for GoalNavigator and need not know the game's own class.
    add<GoalNavigator, GameGoalNavigator>();
}

} // namespace tidelark
