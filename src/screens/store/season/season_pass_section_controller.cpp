/*
 * Shows the season's pictures and a countdown, and opens the pass purchase or an information
 * popup. setData stores the end time and draws the label at once; from onStart on, each periodic
 * ping works the remainder out again from the game clock.
 */
#include "screens/store/season/season_pass_section_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/store/season/ui_season_pass_purchase_controller.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(SeasonPassSectionController, Component) {
    FIELDS(backgroundLogoImage, logoImage, timerLabel);
    METHODS(onPurchasePass, onInformational);
    NEEDS(fatalMessageManager, userService);
}

void SeasonPassSectionController::onStart() {
    // A ping may come before setData; updateTimer then returns, as no end time is set.
    eventHub().subscribe<PeriodicPingEvent>(this, &SeasonPassSectionController::updateTimer);
}

// The entry must not be null. One without a config leaves pictures and timer as they were.
void SeasonPassSectionController::setData(Ref<RewardSeasonUserData::Entry> activeEntry) {
    const auto& config = activeEntry->config;
    if (!config) return;
    // The loads are not awaited and a failure becomes a value, so a picture that fails holds up
    // neither the other one nor the timer.
    for (const auto& [image, url] :
         {std::pair(backgroundLogoImage, config->headerImageUrl()), std::pair(logoImage, config->headerLogoImageUrl())})
        if (image && !url.empty()) outcomeOf(image->setImageUrl(url)).done();
    seasonPassTimerExpire = config->expirationTime();
    updateTimer();
}

void SeasonPassSectionController::updateTimer() {
    if (!seasonPassTimerExpire || !timerLabel) return;
    // Past the end the difference is negative, so five ticks late is shown as zero.
    const auto left = *seasonPassTimerExpire - TimeUtil::gameTimeNow();
    timerLabel->setText(
        TimeUtilFormatter::timeRemainingFormat(left < Duration::fromTicks(1) ? Duration::zero() : left));
}

void SeasonPassSectionController::onPurchasePass() {
    const auto user = userService->getUser();
    UISeasonPassPurchaseController::open(user ? user->rewardSeason : nullptr, fatalMessageManager.get()).done();
}

void SeasonPassSectionController::onInformational() {
    GenericModalData dialog{.title = translate("rewardSeason.informational-title"),
                            .message = translate("rewardSeason.informational-body")};
    GenericPopup::show(dialog).done();
}

} // namespace tidelark
