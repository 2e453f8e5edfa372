/*
 * Queues the active adventures that have no seen mark and presents them one after another.
 * SetupAsync fills the queue and calls loadNextAdventure, which shows the next adventure that is
 * still active or dismisses the modal when none is left. Continue saves the mark before it fires
 * onRefresh. displayedAdventure is the shared state, and null means that there is nothing to show,
 * save or count down.
 */
#include "screens/competition/adventures/new_adventure_modal_controller.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(NewAdventureModalController, UISceneGenericModalController) {
    FIELDS(bannerArt, adventureTitle, timer, adventureInfo, onRefresh, onShow);
    METHODS(loadNextAdventure, onContinuePressed);
}

namespace {

// Switches the whole node off for an empty text, and on again when a later adventure has one.
void showUnlessEmpty(const Handle<Label>& label, const std::string& text) {
    label->setText(text);
    label->node()->setActive(!text.empty());
}

} // namespace

Task<> NewAdventureModalController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISceneGenericModalController::SetupAsync(setupData);
    adventuresSeen = seenMarksOfActiveAdventures();
    for (const auto& adventure : activeAdventures())
        if (!adventuresSeen.contains(adventure->instanceId)) newAdventures.push_back(adventure->instanceId);
    loadNextAdventure();
}

Task<> NewAdventureModalController::ShowAsync() {
    // Without an adventure to show, the set-up has already dismissed the modal.
    return displayedAdventure ? UISceneGenericModalController::ShowAsync() : Task<>::resolved();
}

void NewAdventureModalController::loadNextAdventure() {
    // Cleared first, as the loop runs only while it is null. Each try is popped, the successful
    // one included: with a, b and c queued and a ended, a is dropped, b is shown and c waits for
    // the next call.
    displayedAdventure = {};
    // One may have ended while the modal was open.
    for (; !displayedAdventure && !newAdventures.empty(); newAdventures.pop_front())
        displayedAdventure = activeAdventure(newAdventures.front());

    if (displayedAdventure) present(*displayedAdventure->config);
    else Dismiss();
}

void NewAdventureModalController::present(const AdventureConfig& config) {
    showTexts(config);
    // Keeps the previous adventure's picture from standing beside the new title while the new one
    // loads, or if it fails.
    bannerArt->setToDefaultImage();
    bannerArt->setImageUrl(config.metadata.AdventureBackgroundImage).catch_(noOwner, [] {}).done();
    // refreshTimers fills it at the next update; an adventure without an end keeps it empty.
    timer->setText("");
    onShow();
}

void NewAdventureModalController::showTexts(const AdventureConfig& config) {
    showUnlessEmpty(adventureTitle, config.localizedName());
    showUnlessEmpty(adventureInfo, config.localizedDescription());
}

// Rewrites only the texts. Going through present would load the banner and fire onShow again.
void NewAdventureModalController::localizeText() {
    if (displayedAdventure && displayedAdventure->config) showTexts(*displayedAdventure->config);
}

void NewAdventureModalController::onContinuePressed() {
    if (!displayedAdventure) return;
    // Marked on Continue, not on showing, so an adventure whose modal goes away earlier is
    // announced again.
    adventuresSeen.insert({displayedAdventure->instanceId, {.isAdventureSeen = true}});
    saveSeenMarks(adventuresSeen);
    onRefresh();
}

void NewAdventureModalController::refreshTimers() {
    if (displayedAdventure && displayedAdventure->expirationTime)
        timer->setText(TimeUtilFormatter::timeRemainingFormat(*displayedAdventure->expirationTime - TimeUtil::now()));
}

} // namespace tidelark
