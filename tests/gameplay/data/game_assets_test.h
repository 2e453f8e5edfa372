// The fixture for the game's own bundles, game data and texts, from the real local server.
#pragma once

#include "connection/localization/localization_service.h"
#include "core/startup/startup_initializer_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "services/player/fishing/fish_service.h"
#include "services/player/gamedata/game_data_service.h"
#include "services/player/user_service.h"
#include "tests/connection/loopback_test.h"
#include "ui_framework/localization/game_loc_manager.h"

namespace tidelark {

// `GameDataService` is constructed with setup data that gets told of time splits; the tests have
// no use for them, so they are dropped.
struct NoStopwatch : IGameDataServiceSetupData {
    void split(const std::string&) override {}
};

// Brings up the asset and text managers and the player services, then logs in and fetches the game
// data, so a test body starts with all of it in place.
class GameAssets : public LoopbackTest {
protected:
    void addManagers() override {
        StartupManager::instance()->addSceneObject<GameAssetManager>();
        StartupManager::instance()->addSceneObject<GameLocManager>();
        addAccountsAndConnection();
        const auto locator = ServiceLocator::instance();
        locator->register_<UserServiceApi>(makeRef<UserService>());
        locator->register_<GameDataServiceApi>(makeRef<GameDataService>(makeRef<NoStopwatch>()));
        locator->register_<FishServiceApi>(makeRef<FishService>());
        locator->register_<LocalizationServiceApi>(makeRef<LocalizationService>());
    }

    void SetUp() override {
        LoopbackTest::SetUp();
        waitFor(getService<AuthServiceApi>()->login(SNID::ANONYMOUS_DEVICE, {}));
        // Login alone isn't enough: the connection must be up and the startup initializers done
        // before game data is asked for. If this fails, `SetUp` returns here and the test body
        // isn't run.
        ASSERT_TRUE(pumpUntil([&] { return connected() && StartupInitializerManager::instance()->finished(); }));
        waitFor(getService<GameDataServiceApi>()->getGlobalGameData(false));
        runFrames(2);
    }
};

} // namespace tidelark
