/*
 * Finds a built bundle by name in the content folder's host/android directory and opens it from
 * there, once the game is running.
 */
#include "engine/content/asset_bundle.h"
#include "platform/platform.h"
#include "tools/drive/journey.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

void openBundle(Journey& journey, const Arguments& arguments) {
    // Static, so each opened bundle keeps a reference until the program ends, beyond the step and
    // even the journey.
    static std::vector<Ref<AssetBundle>> opened;
    if (!journey.gameIsRunning()) fail("a bundle is opened after the first scene");
    // The underscore ends the name: "lake" takes lake_1.bundle but not lakeside_1.bundle.
    // Directory order is unspecified, so several matches leave the choice open.
    for (const auto& file : std::filesystem::directory_iterator(platform().settings.contentFolder / "host/android"))
        if (file.path().filename().string().starts_with(arguments[0] + "_"))
            return opened.push_back(makeRef<AssetBundle>(file.path()));
    fail("there is no such bundle");
}

const Step bundle("bundle NAME", "Opens a built bundle without downloading it, for the scene step.", openBundle);

} // namespace
} // namespace tidelark
