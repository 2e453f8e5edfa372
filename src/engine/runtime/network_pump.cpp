/*
 * Pumps the platform's network, if a platform is installed, ahead of the Network steps that have
 * the default order.
 */
#include "engine/runtime/frame_system.h"
#include "platform/platform.h"

namespace tidelark {
namespace {

const FrameSystem networkSystem(
    FramePhase::Network,
    [] {
        if (Platform::isInstalled()) platform().pumpNetwork();
    },
    nullptr, -1);

} // namespace
} // namespace tidelark
