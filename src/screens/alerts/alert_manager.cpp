/*
 * Follows the inbox and leads its unseen alerts through a banner to a full dialog. Each messaging
 * update refills the filtered list, which either takes the banner down or starts a wait for
 * permission to show one. Pressing the banner opens the first alert, marks the listed ones as seen
 * and dismisses the banner. _isAlertActive covers loading, showing and dismissing, so that banners
 * never overlap.
 */
#include "screens/alerts/alert_manager.h"

#include "analytics/analytics_service_api.h"
#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "core/tasks/auto_promise_timer.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "screens/alerts/ui_alert_controller.h"
#include "screens/common/navigation.h"
#include "services/player/client_settings.h"
#include "services/player/messages/message_item.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

class LoginManager;

DESCRIBE(AlertManager, Component) {
    NEEDS(autoPromiseTimer, startupInitializerManager, userService);
}

// Takes its own reference, as the caller's list is refilled while the dialog is open. The link
// button appears only if the alert has both a link and a button text.
static Task<> showInFull(Ref<AlertMessageItem> alert) {
    GenericModalData dialog{.title = alert->localizedHeader(), .message = alert->localizedBody()};
    if (const auto buttonText = alert->localizedModalButtonText(); !alert->link.empty() && !buttonText.empty())
        dialog.addButton("link", buttonText);
    if (co_await GenericPopup::show(dialog) == "link") co_await navigation().loadHyperlink(alert->link);
}

void AlertManager::onCreate() {
    SceneObjectSingleton::onCreate();
    startupInitializerManager->addInitializer<LoginManager>(this, &AlertManager::startupInitializer);
}

void AlertManager::startupInitializer() {
    eventHub().subscribe<MessagingUpdatedEvent>(this, [this](const MessagingUpdatedEvent& event) {
        expandedMessages = event.messages;
        filter();
    });
}

void AlertManager::alertShowingEnabled(bool allowedToBeShown) {
    // The pending wait reads this flag, so setting it to true releases the banner. Setting it to
    // false does not take down one that is already up.
    _allowedToBeShown = allowedToBeShown;
    showAlertWhenAllowed();
}

void AlertManager::filter() {
    const auto& seen = loggedInUser()->clientSettings->alertsSeen;
    filteredMessages.clear();
    for (const auto& message : expandedMessages)
        if (message->isAlertItem() && !seen.contains(message->id))
            filteredMessages.push_back(message->getAlertMessageItem());
    if (filteredMessages.empty()) takeBannerDown().done();
    else showAlertWhenAllowed();
}

void AlertManager::showAlertWhenAllowed() {
    if (_isAlertActive || filteredMessages.empty()) return;
    const auto timer = autoPromiseTimer.get();
    // Drops the earlier wait, so that repeated updates do not pile up several waits for one
    // banner.
    timer->Cancel(waiter);
    waiter = timer->WaitUntil(this, [this] { return _allowedToBeShown; });
    waiter.then(this, &AlertManager::showBanner).done();
}

Task<> AlertManager::showBanner() {
    // Checked again because the alerts may have been withdrawn during the wait.
    if (_isAlertActive || filteredMessages.empty()) co_return;
    // Set before the loading begins, so that an update arriving meanwhile does not start a second
    // banner.
    _isAlertActive = true;
    const auto setup = makeRef<UIAlertController::SetupData>();
    setup->alertMessageItem = filteredMessages.front();
    setup->onAlertPressedCB = {this, &AlertManager::handleAlertPressed};
    uiAlertController = co_await SceneUtils::LoadSceneAsyncAndShow<UIAlertController>("ui_alert", setup);
    // The alert may have been withdrawn while its banner was loading.
    if (alive() && filteredMessages.empty()) co_await takeBannerDown();
}

void AlertManager::bannerShown(bool shown) {
    // Stored before the event goes out, so a listener that asks IsBannerShown gets the new answer.
    _isBannerShown = shown;
    if (EventBusRef::instanceValid()) eventBus().Publish(AlertBannerShownEvent{.shown = shown});
}

Task<> AlertManager::takeBannerDown() {
    // Emptying the handle before the wait makes a second call during the dismissal return at once.
    // While a banner is still loading there is no handle yet, and showBanner does the check
    // afterwards.
    const auto banner = std::exchange(uiAlertController, {});
    if (!banner) co_return;
    co_await banner->DismissAsync();
    _isAlertActive = false;
}

void AlertManager::handleAlertPressed() {
    if (filteredMessages.empty()) return;
    // Must come before markAlertsSeen, which refills the list and may leave it empty.
    showInFull(filteredMessages.front()).catch_(noOwner, [] {}).done();
    markAlertsSeen();
    takeBannerDown().done();
}

// Records each listed alert with its purge time, not just the one pressed. Entries whose purge
// time has passed are dropped first, which keeps the record from growing.
void AlertManager::markAlertsSeen() {
    const auto settings = loggedInUser()->clientSettings;
    auto& seen = settings->alertsSeen;
    const Instant now = TimeUtil::now();
    for (auto entry = seen.begin(); entry != seen.end();)
        entry = entry->second < now ? seen.erase(entry) : std::next(entry);
    // One without a purge time could never be forgotten again, so it is not marked, and comes back.
    for (const auto& alert : filteredMessages)
        if (alert->purgeTime) seen[alert->id] = *alert->purgeTime;

    // Runs after the loop because it clears the list being read. It may already take the banner
    // down; the caller's second request then finds none.
    filter();
    userService->updateClientSettings(settings).done();
    postAnalytics("enter-menu", {{"WHAT", "alert-banner"}});
}

} // namespace tidelark
