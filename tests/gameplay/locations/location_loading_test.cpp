/*
 * Loads real locations through the fishing manager and checks what is in memory before, during and
 * after. The fixture adds the managers a load needs to those of the asset tests. Boot assets are
 * downloaded before a location is loaded, and the location's models are then followed through weak
 * handles. Other tests cover the queue that spreads model loading over frames and the path by
 * which a failed download reaches the caller.
 */
#include "engine/content/resources.h"
#include "engine/runtime/frame_time.h"
#include "engine/templates/template.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/loading/ui_download_dlc_controller.h"
#include "services/player/gamedata/fish.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "tests/gameplay/data/game_assets_test.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

// Stands in for the download screen. Its own setup succeeds; the failure travels through the
// promise in the setup data, so the test proves that the load listens to that promise.
struct FailingDownloadScreen : UIDownloadDLCController {
    Task<> SetupAsync(Ref<ISetupData> setupData) override {
        as<SetupData>(setupData)->downloadDonePromise.reject(IoError("The disk is full"));
        co_return;
    }
    Task<> ShowAsync() override { co_return; }
};

class LocationLoading : public GameAssets {
protected:
    void addManagers() override {
        GameAssets::addManagers();
        const auto startup = StartupManager::instance();
        startup->addSceneObject<InputLockManager>();
        startup->addSceneObject<FishDataManager>();
        startup->addSceneObject<FishingGameManager>();
    }
};

TEST_F(LocationLoading, EveryLocationLoadsWithAllItsFishAndRods) {
    const auto game = FishingGameManager::instance();
    for (const std::string id : {"location_1", "location_2", "location_3"}) {
        waitFor(GameAssetManager::instance()->downloadInitialBootAssets(id));
        waitFor(game->LoadLocation(id));
        EXPECT_EQ(game->currentLocation->id, id);
        EXPECT_EQ(game->GetCurrentEnvironment()->name, game->currentLocation->asset);

        const auto shaders = FishDataManager::instance()->GetLocationData(id)->shaders;
        // Warming up the shaders would throw for one that cannot be prepared, which would
        // otherwise show up first when something is drawn with it.
        EXPECT_NO_THROW(shaders->warmUp());
    }
}

// The aquarium and the bite would otherwise read each model again.
TEST_F(LocationLoading, TheModelsOfTheLoadedLocationStayUntilTheNext) {
    const auto game = FishingGameManager::instance();
    // Collects handles, which do not keep a model alive, so they can later tell whether it is
    // gone. Fish without an asset name have no model to look up and are skipped.
    const auto modelsOf = [](const std::string& locationId) {
        std::vector<Handle<Template>> models;
        for (const auto& [id, fish] : cachedGameData()->fish)
            if (fish->locationId == locationId && !fish->asset.empty())
                models.push_back(FishDataManager::instance()->GetFishFromAssetName(*fish)->fishTemplate);
        return models;
    };
    waitFor(GameAssetManager::instance()->downloadInitialBootAssets("location_2"));
    waitFor(game->LoadLocation("location_2"));
    const auto models = modelsOf("location_2");
    releaseUnusedResources();
    // Keeps the loops over the models from passing on an empty list.
    ASSERT_GT(models.size(), 1u);
    for (const auto& model : models) EXPECT_TRUE(model);

    waitFor(game->LoadLocation("location_1"));
    // The new location has replaced the old one, so nothing holds its models any more and this
    // call frees them.
    releaseUnusedResources();
    for (const auto& model : models) EXPECT_FALSE(model);
}

// A round's fish come with one bundle: reading all their models in the frame of its download made that the longest.
TEST_F(LocationLoading, LoadTurnsComeOneAFrameInTheOrderAsked) {
    const auto fishData = FishDataManager::instance();
    std::vector<int64_t> frames;
    // Records the frame in which the turn comes, not the one in which it was asked for.
    const auto takeTurn = [&] {
        fishData->waitForLoadTurn().then(noOwner, [&] { frames.push_back(Time::frameCount()); }).done();
    };
    for (int turn = 0; turn < 3; ++turn) takeTurn();
    // If the three turns are asked for in frame 100, they come in 101, 102 and 103. The fourth is
    // asked for after frame 101 has run, and still has to wait until 104.
    const int64_t asked = Time::frameCount();
    runFrames(1);
    // One that comes while the others wait joins the end of the line.
    takeTurn();
    runFrames(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{asked + 1, asked + 2, asked + 3, asked + 4}));

    // Once the line is empty, a turn comes in the next frame.
    takeTurn();
    runFrames(1);
    EXPECT_EQ(frames.back(), Time::frameCount());
}

TEST_F(LocationLoading, AFailedDownloadFailsTheLoad) {
    // Puts the failing screen under the scene name that the load opens for downloads, so this must
    // come before LoadLocation.
    Scenes::define("ui_modalMenu_DownloadDLC", [] {
        const auto root = Node::createDormant("Screen");
        root->addComponent<FailingDownloadScreen>();
        return std::vector{root};
    });
    EXPECT_THROW(waitFor(FishingGameManager::instance()->LoadLocation("location_2")), IoError);
    // A failed load must not leave a half-loaded location set as the current one.
    EXPECT_FALSE(FishingGameManager::instance()->currentLocation);
}

} // namespace
} // namespace tidelark
