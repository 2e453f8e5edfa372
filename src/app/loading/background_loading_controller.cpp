/*
 * Fetches up to two pictures side by side and shows each one that arrives, while the caller waits
 * no longer than ten seconds.
 */
#include "app/loading/background_loading_controller.h"

#include "connection/boot/boot_service.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(BackgroundLoadingController, Component) {
    FIELDS(backgroundWebImage, foregroundWebImage);
}

Task<> BackgroundLoadingController::load() {
    constexpr float longestWaitSeconds = 10;
    // outcomeOf turns a failure or the timeout into a value that is dropped here, which keeps load
    // from failing.
    co_await outcomeOf(withTimeout(loadConfiguredPictures(), longestWaitSeconds));
}

Task<> BackgroundLoadingController::loadConfiguredPictures() {
    const auto config = co_await getService<BootServiceApi>()->getBootConfig();
    if (!alive()) co_return;

    std::vector<Promise<>> loads;
    for (const auto& [image, url] : {std::pair(backgroundWebImage, config->customBootScreen),
                                     std::pair(foregroundWebImage, config->customBootForegroundScreen)}) {
        if (url.empty()) continue;
        // Each picture has its own outcomeOf, so one that fails neither ends the wait for the
        // other nor hides it.
        loads.push_back(outcomeOf(image->setImageUrl(url).then(image, [image] {
            if (image->currentAssignedTexture()) image->node()->show();
        })));
    }
    co_await whenAll(loads);
}

} // namespace tidelark
