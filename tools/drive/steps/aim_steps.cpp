// Checking where the fisherman faces.
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/water_plane.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

// The height is dropped before the angle is taken, so looking up or down changes nothing. Zero is
// the world's forward, both bounds are inclusive, and FROM must not exceed TO, or no angle passes.
void expectAim(Journey&, const Arguments& arguments) {
    const Vector3 facing = FishingGameManager::instance()->fishingGameplayInfo->GetFishermanForward();
    const float yaw = signedAngle(worldForward, flattened(facing), worldUp);
    if (yaw < arguments.number(0) || yaw > arguments.number(1)) fail("he faces {:.1f} degrees", yaw);
}
const Step aim("expect aim FROM TO", "The fisherman faces between so many degrees to the right.", expectAim);

} // namespace
} // namespace tidelark
