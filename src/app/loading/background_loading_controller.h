// Lays the pictures that the server's boot configuration names, if any, over the loading screen's own.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class WebImage;

class BackgroundLoadingController : public Component {
public:
    Handle<WebImage> backgroundWebImage;
    Handle<WebImage> foregroundWebImage;

    /// Completes when the pictures are there, or have been given up. Never fails.
    Task<> load();

private:
    Task<> loadConfiguredPictures();
};

} // namespace tidelark
