// Moves the player to a location as the screens that swap it do. Every screen that leads there downloads it first, so
// only this step meets the dialog that downloads a missing location on the way.
#include "core/startup/service_locator.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/game_ui_utils.h"
#include "services/player/fishing/fish_service_api.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

const Step travel("travel to LOCATION",
                  "Moves the player to a location by id, behind the download's dialog if this device lacks it.",
                  [](Journey&, const Arguments& arguments) {
                      GameUIUtils::setEnvironment(FishingGameManager::instance(), getService<FishServiceApi>(),
                                                  GameAssetManager::instance(), arguments[0])
                          .done();
                  });

} // namespace
} // namespace tidelark
