/*
 * Binds a message to a page of the list and keeps its countdown running. The row model makes the
 * view holder, the holder passes each model it is bound to on to setData, and a press travels back
 * through the model's onMotdAction to whoever filled it in. Pages are recycled, so setData has to
 * settle the button, timer, subscription and picture anew for each message.
 */
#include "screens/store/offers/motd_item_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "services/player/messages/message_item.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/simple_base_vh.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(MotdItemController, Component) {
    FIELDS(noButtonEvent, hasButtonEvent, webImage, slideText, timerContainer, timerText, buttonText);
    METHODS(onButtonPress);
}

namespace {

// setData is virtual, so a derived page is filled by its own override through this same holder.
class MotdListItemViewHolder : public ControllerVH<MotdListItemViewModel, MotdItemController> {
    void bind(const Ref<MotdListItemViewModel>& model) override { controller->setData(model); }
};

/// A player who has bought the running season's pass is not offered it again.
bool hasBoughtSeasonPass() {
    const auto user = loggedInUser();
    return user && user->rewardSeason && user->rewardSeason->activeEntry &&
           user->rewardSeason->activeEntry->boughtSeasonPass;
}

} // namespace

// The texture and onMotdAction are not set here; the screen that makes the row fills them in
// before it hands the row to the list.
MotdListItemViewModel::MotdListItemViewModel(Ref<MOTDMessageItem> messageItem, std::string templateName)
    : SimpleBaseModel(std::move(templateName)), messageItem(std::move(messageItem)) {}

SimpleBaseModel::ViewHolderFactory MotdListItemViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<MotdListItemViewHolder>;
}

void MotdItemController::setData(const Ref<MotdListItemViewModel>& model) {
    motdListItemViewModel = model;
    // A null model clears both members, and a later press or ping then finds nothing to act on.
    motdData = model ? model->messageItem : nullptr;
    if (!motdData) return;
    if (slideText) slideText->setText(motdData->localizedBody());

    // A page without a link still has its button if buyNowButton says so. The "no_button" link
    // loses it only for a player who has bought the pass; for others it works like another link.
    const bool noButton = (motdData->link.empty() && !buyNowButton()) ||
                          (motdData->link == "store/vantor_pass/no_button" && hasBoughtSeasonPass());
    if (noButton) {
        noButtonEvent();
    } else {
        hasButtonEvent();
        if (buttonText)
            buttonText->setText(motdData->modalButtonText.empty() ? translate("common.button-continue")
                                                                  : motdData->localizedModalButtonText());
    }

    // Dropped before the new message is looked at: a page bound twice would otherwise be
    // subscribed twice, and one that moved to a message without a countdown would still be pinged.
    if (EventHub::instanceValid()) eventHub().unsubscribe<PeriodicPingEvent>(this);
    if (motdData->purgeTime && motdData->showPurgeTime) {
        if (timerContainer) timerContainer->setActive(true);
        // Drawn at once, so that the previous message's time does not stand there until the next
        // ping.
        updateCountdown();
        eventHub().subscribe<PeriodicPingEvent>(this, &MotdItemController::updateCountdown);
    } else if (timerContainer) {
        timerContainer->setActive(false);
    }

    // A recycled page must not keep another message's picture: without one of its own it shows the default.
    if (!webImage) return;
    // A picture that could not be loaded has an address but no texture, and takes the default as
    // well. One that is already assigned is not set again.
    if (!motdData->imageURL.empty() && model->texture) {
        if (webImage->currentAssignedTexture() != model->texture) webImage->setTexture(model->texture);
    } else {
        webImage->setToDefaultImage();
    }
}

void MotdItemController::onButtonPress() {
    if (motdData && motdListItemViewModel) motdListItemViewModel->onMotdAction(motdData);
}

void MotdItemController::updateCountdown() {
    if (!motdData || !motdData->purgeTime || !timerText) return;
    timerText->setText(translate(
        "common.timeRemaining-formatted",
        {{"timeRemaining", TimeUtilFormatter::timeRemainingFormat(*motdData->purgeTime - TimeUtil::now(), true)}}));
}

} // namespace tidelark
