/*
 * Turns notices from the screens into analytics events, with the tutorial's current steps deciding
 * whether an event is sent and under which name. The private senders hold these filters and end in
 * sendAnalyticsForFTUEStep, which checks nothing itself. The lure button can also move the
 * tutorial on, and entering the tournaments menu sets a stored flag instead.
 */
#include "analytics/analytics_service_api.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/save_client_settings.h"

namespace tidelark {

void FTUEManager::sendAnalyticsForFTUEStep(const std::string& step) const {
    postAnalytics("ftue-step-complete", {{"WHAT", step}, {"MODE", "ftue"}, {"FAIL_COUNT", currentCatchFailCount}});
}

void FTUEManager::sendUnlessComplete(const std::string& step) const {
    if (!isFTUEComplete()) sendAnalyticsForFTUEStep(step);
}

void FTUEManager::sendCastingStep(const std::string& step) const {
    if (isFTUEComplete() || isCatchFishTutorialH2hComplete()) return;
    if (!isCatchFishTutorialComplete()) sendAnalyticsForFTUEStep(step);
    else if (currentUpgradeAndEquipLureTutorialSteps == UpgradeStep::WEIGHTCAST)
        sendAnalyticsForFTUEStep("stage2_" + step);
}

// In head-to-head the first name is used until LURE_1 is past and the second until LURE_2 is past;
// then nothing is sent.
void FTUEManager::sendUpgradeStep(const std::string& step, const std::string& secondH2HLureStep) const {
    if (!isH2hFtue()) sendUnlessComplete(step);
    else if (!isH2HLure1Complete()) sendAnalyticsForFTUEStep(step);
    else if (!isH2HLure2Complete()) sendAnalyticsForFTUEStep(secondH2HLureStep);
}

void FTUEManager::sendFirstBoxStep(const std::string& step) const {
    if (!isFTUEComplete() && isH2hFtue() && !isH2HLure1Complete()) sendAnalyticsForFTUEStep(step);
}

void FTUEManager::onFishCaughtContinue() const {
    const bool isFirstCatch = isH2hFtue() ? !isH2HLure1Complete() : !isUpgradeLureTutorialComplete();
    if (isFirstCatch) sendAnalyticsForFTUEStep("fish_caught_status_continue_click");
    else if (!isH2hFtue()) sendUnlessComplete("stage_2_fish_caught_continue_click");
}

void FTUEManager::onLureButtonPressed() {
    if (isH2hFtue()) sendUpgradeStep("lure_access", "select_lure_menu");
    else if (!isEquipLureTutorialComplete()) setLureSelectTutorialComplete();
}

void FTUEManager::enteredTournamentsMenu() {
    // The exchange returns the old flag, so settings are saved only when it was not yet set.
    if (!std::exchange(clientSettings().analytics.enters_tournaments_menu, true)) saveClientSettings().done();
}

} // namespace tidelark
