/*
 * Fills the banner from the setup data and tells the alert manager when it goes up or down.
 * SetupAsync must run before a press, which is passed on to the callback in that data.
 */
#include "screens/alerts/ui_alert_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/alerts/alert_manager.h"
#include "services/player/messages/message_item.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(UIAlertController, UISceneBase) {
    FIELDS(onShowAlert, alertText, alertIcon);
    METHOD(onAlertPressed);
}

Task<> UIAlertController::SetupAsync(Ref<ISetupData> setupData) {
    _setupData = ConvertSetupData<SetupData>(setupData);
    const auto& alert = _setupData->alertMessageItem;
    alertText->setText(alert->localizedDescription());
    // The icon loads on its own: setup does not wait for it, and a failed load is ignored.
    if (!alert->iconURL.empty()) alertIcon->setImageUrl(alert->iconURL).catch_(noOwner, [] {}).done();
    return UISceneBase::SetupAsync(setupData);
}

Task<> UIAlertController::ShowAsync() {
    onShowAlert();
    // The manager may not exist, and the banner then shows without reporting.
    if (const auto alerts = AlertManager::instance()) alerts->bannerShown(true);
    return UISceneBase::ShowAsync();
}

Task<> UIAlertController::DismissAsync() {
    // Reported before the base class dismisses the scene, so listeners hear of it as the dismissal
    // starts.
    if (const auto alerts = AlertManager::instance()) alerts->bannerShown(false);
    return UISceneBase::DismissAsync();
}

} // namespace tidelark
