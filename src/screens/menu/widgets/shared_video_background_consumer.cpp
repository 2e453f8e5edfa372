/*
 * Passes the switch on to the header bar, if there is one, and counts the enabled components to
 * know when the last has gone.
 */
#include "screens/menu/widgets/shared_video_background_consumer.h"

#include "engine/describe/describe.h"
#include "screens/menu/header/ui_header_nav_controller.h"

namespace tidelark {

DESCRIBE(SharedVideoBackgroundConsumer, Component) {}

void SharedVideoBackgroundConsumer::EnableVideoPlayer(bool isEnabled) {
    if (const auto header = UIHeaderNavController::getInstance()) header->EnableVideoPlayer(isEnabled);
}

void SharedVideoBackgroundConsumer::onEnable() {
    ++activeConsumers;
    EnableVideoPlayer(true);
}

void SharedVideoBackgroundConsumer::onDisable() {
    // With two enabled, the first to go leaves 1 and changes nothing; the second reaches 0.
    if (--activeConsumers == 0) EnableVideoPlayer(false);
}

} // namespace tidelark
