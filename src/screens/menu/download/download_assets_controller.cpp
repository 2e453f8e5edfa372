/*
 * Describes the download component to the engine, with its slider as a field.
 */
#include "screens/menu/download/download_assets_controller.h"

#include "engine/describe/describe.h"
#include "engine/ui/controls/slider.h"

namespace tidelark {

DESCRIBE(DownloadAssetsController, Component) {
    FIELD(slider);
}

} // namespace tidelark
