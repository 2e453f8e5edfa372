/*
 * Opens the system's web view once the modal has been shown, loads the address from the set-up
 * data and realigns the view on each update. Loading, placing and closing do nothing until
 * _webViewOpen is set.
 */
#include "ui_framework/dialogs/ui_web_view_modal_controller.h"

#include "engine/describe/describe.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "platform/phone/web_view.h"

namespace tidelark {

DESCRIBE(UIWebViewModalController, UISimpleSceneController) {
    FIELD(webViewRect);
}

Task<> UIWebViewModalController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = ConvertSetupData<LoadData>(setupData);
    return UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIWebViewModalController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    // The modal may have gone during the wait, and a view opened then would have no onDestroy left
    // to close it.
    if (!alive()) co_return;
    phone<WebView>().open({.userAgent = "Mozilla/5.0 (Linux; Android 4.0.4; Galaxy Nexus Build/IMM76B) "
                                        "AppleWebKit/537.52.2 (KHTML, like Gecko) Chrome/53.0 Mobile Safari/9537.53"});
    _webViewOpen = true;
    if (loadData) loadWebViewURL(loadData->url);
}

void UIWebViewModalController::loadWebViewURL(const std::string& url) const {
    if (_webViewOpen) phone<WebView>().load(url);
}

void UIWebViewModalController::onUpdate() {
    if (!_webViewOpen || !webViewRect) return;
    const Rect area = webViewRect->screenRect();
    // The view takes its distances from the screen's edges: on a 1000 by 2000 screen, an area from
    // (100, 200) to (900, 1700) gives left 100, top 300, right 100, bottom 200.
    const Vector2Int fromBottomLeft = glm::floor(area.min());
    const Vector2Int fromTopRight = glm::floor(Vector2(Screen::size()) - area.max());
    phone<WebView>().showWithin({fromBottomLeft.x, fromTopRight.y, fromTopRight.x, fromBottomLeft.y});
}

void UIWebViewModalController::onDestroy() {
    if (_webViewOpen) phone<WebView>().close();
    UISimpleSceneController::onDestroy();
}

} // namespace tidelark
