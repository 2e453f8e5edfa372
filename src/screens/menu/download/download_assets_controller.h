// Downloads bundles, and shows the progress on a bar.
#pragma once

#include "assets/bundles/bundle_manifest.h"
#include "engine/scene/component.h"

namespace tidelark {

class Slider;

class DownloadAssetsController : public Component {
public:
    Handle<Slider> slider;

    void downloadAssets(const BundleNames& bundlesToDownload, Promise<> downloadDonePromise, bool lockInput) {
        notBuilt("the download bar");
    }
};

} // namespace tidelark
