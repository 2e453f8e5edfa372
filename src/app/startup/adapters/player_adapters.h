// What the player's services need of the managers above them.
#pragma once

#include "gameplay/data/game_asset_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/competition/duel/ui_duel_chat.h"
#include "services/player/gamedata/game_data_service.h"
#include "services/player/h2h/h2h_service.h"
#include "services/player/lure_school/lure_school_service.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {

class GameGameDataServiceSetupData final : public IGameDataServiceSetupData {
public:
    // A static call, so the game data service can mark its timings without holding a manager.
    void split(const std::string& label) override { TimingManager::split(label); }
};

class GameH2HServiceSetupData final : public IH2HServiceSetupData {
public:
    // Needs a live GameAssetManager, which addManagers creates; the instance isn't tested here.
    std::vector<int> getFullyDownloadedUserLocations() const override {
        return GameAssetManager::instance()->getFullyDownloadedUserLocations();
    }
    // Static as well, so the history can be reset while no chat bubble is open.
    void resetChatMessageHistory() override { UIDuelChatBubble::resetChatMessageHistory(); }
};

class GameLureSchoolServiceSetupData final : public ILureSchoolServiceSetupData {
public:
    // Asks the tutorial manager afresh each time, so progress made since the last call is seen. It
    // needs a live FTUEManager.
    bool isCastWithWeightTutorialComplete() const override {
        return FTUEManager::instance()->isCastWithWeightTutorialComplete();
    }
};

} // namespace tidelark
