// A modal with a web page in it. The system draws the page, over a rectangle that this keeps it aligned with.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class RectTransform;

class UIWebViewModalController : public UISimpleSceneController {
public:
    struct LoadData : ISetupData {
        std::string url;
        std::string title;
    };

    Handle<RectTransform> webViewRect;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void loadWebViewURL(const std::string& url) const;

    void onUpdate() override;
    void onDestroy() override;

private:
    Ref<LoadData> loadData;
    bool _webViewOpen = false;
};

} // namespace tidelark
