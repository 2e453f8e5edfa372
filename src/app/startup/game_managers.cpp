// The game's managers. Each registers its start-up initializer as it is added, before any service exists.
#include "analytics/consent/personalized_ads_consent_manager.h"
#include "analytics/game/game_personalized_ads_consent_setup_data.h"
#include "app/login/login_manager.h"
#include "app/navigation/ui_deep_linking_utils.h"
#include "app/notifications/app_notifications_manager.h"
#include "app/recovery/resume_manager.h"
#include "app/startup/core_managers.h"
#include "app/startup/game_startup_manager.h"
#include "app/users/user_info_manager.h"
#include "connection/accounts/apple/apple_sign_in_manager.h"
#include "connection/boot/firebase_initializer_manager.h"
#include "connection/transport/web_socket_deferered_action_handler.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/display/fps_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/rendering/lighting/lighting_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/alerts/alert_manager.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/localization/game_loc_manager.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_toolkit/audio/audio_back_ends.h"
#include "ui_toolkit/game_colors.h"

namespace tidelark {

// Adding a manager runs its onCreate, which needs StartupInitializerManager to be there already.
// The initializers themselves run in the order given by the dependencies they name: CoreUIManager,
// for example, names InputLockManager.
void GameStartupManager::addManagers() {
    addSceneObject<InputLockManager>();
    addSceneObject<GameAssetManager>();
    addSceneObject<GameLocManager>();
    addSceneObject<FirebaseInitializerManager>();
    addSceneObject<AppNotificationsManager>();
    addSceneObject<CoreUIManager>();
    // GameSceneManager waits for this one. A new manager whose work must be done before the game
    // scene loads has to be named among the dependencies in core_managers.cpp as well; adding it
    // here is not enough.
    addSceneObject<CoreSystemsManager>();
    addSceneObject<AnimationAudioPlayerSoundManagerAdapter>();
    addSceneObject<AppleAppTrackingTransparency>();
    addSceneObject<PersonalizedAdsConsentManager>();
    // Set after the manager was added, so the manager's onCreate can't rely on it.
    PersonalizedAdsConsentManager::instance()->setupData = makeRef<GamePersonalizedAdsConsentSetupData>();
    // On the first start there is no reload manager, so one is made. After a soft restart the
    // first one is still valid, the block is skipped, and ReloadManagerObj stays empty.
    if (ReloadManager::instanceInvalid()) {
        // A root of its own, so that it survives the tear-down that it performs.
        ReloadManagerObj = Node::create("ReloadManager");
        ReloadManagerObj->addComponent<ReloadManager>();
    }
    addSceneObject<GameStateManager>();
    addSceneObject<GameSceneManager>();
    addSceneObject<FatalMessageManager>();
    addSceneObject<LoginManager>();
    addSceneObject<ResumeManager>();
    addSceneObject<UIDeepLinkingUtils>();
    addSceneObject<WebSocketDefereredActionHandler>();
    addSceneObject<GameColors>();
    addSceneObject<AppleSignInManager>();
    addSceneObject<FPSManager>();
    // The adapters of the mystery box and lure school services call this manager without testing
    // the instance, so it has to exist before they are used.
    addSceneObject<FTUEManager>();
    addSceneObject<GuidedStepsManager>();
    addSceneObject<CollectionsManager>();
    addSceneObject<LightingManager>();
    addSceneObject<AlertManager>();
    addSceneObject<UserInfoManager>();
    addSceneObject<FishDataManager>();
    // The maintenance adapter asks this manager whether a duel is running.
    addSceneObject<FishingGameManager>();
}

} // namespace tidelark
