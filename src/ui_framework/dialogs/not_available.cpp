/*
 * Shows a translated alert for a feature that is not there, and decides by looking up a screen's
 * template whether that alert or the screen itself comes up.
 */
#include "ui_framework/dialogs/not_available.h"

#include "core/localization/translate.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/templates/template.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(NotAvailable, Component) {
    METHOD_AS("showNotAvailable", [](NotAvailable&) { showNotAvailable().done(); });
}

Task<DialogResult> showNotAvailable() {
    GenericModalData dialog{.title = translate("system.notAvailable-title"),
                            .message = translate("system.notAvailable")};
    dialog.addButton("ok", translate("common.ok"));
    return GenericPopup::show(dialog);
}

bool refusesMissingScreen(std::string_view sceneName) {
    if (findResource<Template>(sceneName)) return false;
    // The dialog's answer is not waited for, so the caller learns of the refusal at once and can
    // stay where it is.
    showNotAvailable().done();
    return true;
}

Task<> showIfBuilt(std::string sceneName, Ref<ISetupData> setupData) {
    if (!refusesMissingScreen(sceneName)) co_await SceneUtils::LoadSceneAsyncAndShow(sceneName, setupData);
}

} // namespace tidelark
