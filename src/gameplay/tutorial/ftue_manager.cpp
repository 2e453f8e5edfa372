/*
 * Keeps the tutorial's progress in four step tracks, two for the regular tutorial and two for the
 * duel tutorial; a flag on the user tells which tutorial applies. Startup subscribes to sideband
 * updates, then rebuilds the tracks from the stored client settings and the server's stages. From
 * then on setters move the tracks. Those that go through advance or advanceH2H also store the
 * step's name and start a save that is not awaited. When a restore finds the tutorial complete, it
 * sets all four tracks to done.
 */
#include "gameplay/tutorial/ftue_manager.h"

#include "analytics/analytics_service_api.h"
#include "connection/sideband.h"
#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/save_client_settings.h"
#include "services/player/sideband_data.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"

namespace tidelark {

class LoginManager;

DESCRIBE(FTUEManager, Component) {}
DESCRIBE_ENUM(FTUEManager::CastAndLureTutorialSteps, CAST, LURE, DONE);
DESCRIBE_ENUM(FTUEManager::UpgradeAndEquipLureTutorialSteps, UPGRADE, EQUIP, WEIGHT, WEIGHTCAST, HANDOFF, DONE);
DESCRIBE_ENUM(FTUEManager::H2HCastAndLureTutorialSteps, CAST, OPEN_GIFT, LURE_1, PLAY_H2H, LURE_2, PLAY_AGAIN, DONE);
DESCRIBE_ENUM(FTUEManager::H2HUpgradeAndEquip, UPGRADE, EQUIP, DONE);

namespace {

using Stages = FtueServiceApi;

bool hasStage(const char* stage) {
    return getService<FtueServiceApi>()->hasStage(stage);
}

void sendStage(const char* stage) {
    getService<FtueServiceApi>()->updateStage(stage).done();
}

ClientSettings::FTUESteps& storedSteps() {
    return clientSettings().ftueSteps;
}

/// The first step, for a name that is missing or unknown.
template <class Step>
Step stepNamed(const std::optional<std::string>& name) {
    return parseEnum<Step>(name.value_or("")).value_or(Step{});
}

// The stage is the row of the table, and a stage outside 1 to 4 takes row 0, with everything done.
// Stage 2 for a duel player gives cast DONE, upgrade UPGRADE and duel LURE_1.
ClientSettings::FTUESteps stepsAtStage(int stage, bool headToHead) {
    struct Names {
        const char *cast, *upgrade, *h2h;
    };
    constexpr Names stages[] = {{"DONE", "DONE", "DONE"},
                                {"LURE", nullptr, "OPEN_GIFT"},
                                {"UPGRADE", "UPGRADE", "LURE_1"},
                                {"DONE", "DONE", "PLAY_H2H"},
                                {"UPGRADE", "UPGRADE", "LURE_2"}};
    const Names& names = stages[stage >= 1 && stage <= 4 ? stage : 0];

    ClientSettings::FTUESteps steps{.currentCastStep = headToHead ? "DONE" : names.cast};
    // Stage 1 names no upgrade step, so the field keeps its default.
    if (names.upgrade) steps.currentUpgradeStep = names.upgrade;
    if (headToHead) steps.currentH2HStep = names.h2h;
    return steps;
}

} // namespace

void FTUEManager::onCreate() {
    SceneObjectSingleton::onCreate();
    addInitializer();
}

void FTUEManager::addInitializer() {
    // The restore needs the logged-in user: without one the tutorial counts as regular, and a duel
    // player would get the wrong tracks restored.
    StartupInitializerManager::instance()->addInitializer<LoginManager>(this, &FTUEManager::startupInitializer);
}

void FTUEManager::startupInitializer() {
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, &FTUEManager::handleSidebandData);
    restoreProgress();
}

void FTUEManager::restoreProgress() {
    if (isH2hFtue()) restoreH2HStep();
    else restoreRegularSteps();

    if (!isFTUEComplete()) return;
    finishAllTracks();
    enteredTournamentsMenu();
}

// The server's stages hold over the stored steps, whose save may have been lost.
void FTUEManager::restoreRegularSteps() {
    auto& cast = currentCastAndLureTutorialStep;
    // Without the server's stage only a stored LURE is resumed; another name, or none, starts
    // again at CAST.
    if (hasStage(Stages::CAST_AND_LURE_TUTORIAL_COMPLETE)) cast = CastStep::DONE;
    else cast = storedSteps().currentCastStep == "LURE" ? CastStep::LURE : CastStep::CAST;

    auto& upgrade = currentUpgradeAndEquipLureTutorialSteps;
    upgrade = stepNamed<UpgradeStep>(storedSteps().currentUpgradeStep);
    // Steps up to WEIGHTCAST are resumed as stored. A later one counts only with the server's
    // stage: a stored HANDOFF without it falls back to UPGRADE, and the next test moves that on to
    // EQUIP if the lure is already upgraded.
    if (hasStage(Stages::UPGRADE_AND_EQUIP_LURE_TUTORIAL_COMPLETE)) upgrade = UpgradeStep::DONE;
    else if (upgrade > UpgradeStep::WEIGHTCAST) upgrade = UpgradeStep::UPGRADE;
    // The upgrade may have reached the server while the game that sent it was lost: asked for again, it would want
    // the copies that it took, and the player could go no further.
    if (upgrade == UpgradeStep::UPGRADE && isTutorialLureUpgraded()) upgrade = UpgradeStep::EQUIP;
}

// False without a logged-in user or without the lure, in which case the restore keeps asking for
// the upgrade. Level 1 is not upgraded, level 2 is.
bool FTUEManager::isTutorialLureUpgraded() const {
    const auto user = loggedInUser();
    const auto lure = user ? getService<FishServiceApi>()->getUserLure(user, FTUE_LURE_TO_UPGRADE) : nullptr;
    return lure && lure->level > 1;
}

void FTUEManager::restoreH2HStep() {
    auto& step = currentH2hTutorialStep;
    step = stepNamed<H2HStep>(storedSteps().currentH2HStep);
    // These stages raise the step but never lower it: with the gift's stage a stored CAST becomes
    // LURE_1, while a stored PLAY_H2H stays. The second lure's stage sets DONE whatever was
    // stored.
    if (hasStage(Stages::H2H_OPEN_GIFT_COMPLETE)) step = std::max(step, H2HStep::LURE_1);
    if (hasStage(Stages::H2H_1ST_LURE_UPGRADE_COMPLETE)) step = std::max(step, H2HStep::PLAY_H2H);
    if (hasStage(Stages::H2H_COMPLETE)) step = std::max(step, H2HStep::LURE_2);
    if (hasStage(Stages::H2H_2ND_LURE_UPGRADE_COMPLETE)) step = H2HStep::DONE;
    // The lure track is not stored: it stands where the step's own setter leaves it. Past a lure's step its upgrade
    // would be asked for again, with the copies that it took already spent.
    const bool atALure = step == H2HStep::LURE_1 || step == H2HStep::LURE_2;
    // CAST, OPEN_GIFT and both lure steps give UPGRADE; PLAY_H2H, PLAY_AGAIN and DONE give DONE.
    currentH2hLureUpgradeSteps = atALure || step < H2HStep::LURE_1 ? H2HLureStep::UPGRADE : H2HLureStep::DONE;
}

// Changes the tracks in memory only; nothing is stored or saved.
void FTUEManager::finishAllTracks() {
    currentCastAndLureTutorialStep = CastStep::DONE;
    currentUpgradeAndEquipLureTutorialSteps = UpgradeStep::DONE;
    currentH2hTutorialStep = H2HStep::DONE;
    currentH2hLureUpgradeSteps = H2HLureStep::DONE;
}

void FTUEManager::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    const auto& stages = event.sideband->updatedFtueStages;
    if (!stages) return;
    // A finished duel tutorial is not begun again by a stage that comes after it, such as its gift's, opened late:
    // back at a lure's step it would point at a duel that the lure school now locks, with the cast kept away.
    if (!isH2HPlayAnotherMatchComplete()) {
        // Taken in the tutorial's order, so when one update brings several stages, the latest
        // one's setter runs last.
        if (stages->contains(Stages::H2H_OPEN_GIFT_COMPLETE)) setOpenH2HGiftComplete();
        if (stages->contains(Stages::H2H_1ST_LURE_UPGRADE_COMPLETE)) setH2HLure1Complete();
        if (stages->contains(Stages::H2H_COMPLETE)) setPlayH2hMatchComplete();
        if (stages->contains(Stages::H2H_2ND_LURE_UPGRADE_COMPLETE)) setH2HLure2Complete();
    }
    // Not covered by the test above, so it is handled whatever the duel track's step.
    if (stages->contains(Stages::FTUE_MILESTONE_1_COMPLETE)) setFtueFinishedStepComplete();
}

bool FTUEManager::isH2hFtue() const {
    const auto user = loggedInUser();
    return user && user->isH2hFtue;
}

bool FTUEManager::isFTUEComplete() const {
    return isH2hFtue() ? isH2HPlayAnotherMatchComplete() : isFtueFinishedStepComplete();
}

// Asks for the recorded stage rather than the current step, so the gift counts as unopened until
// that stage is on record.
bool FTUEManager::isFtueGiftBox() const {
    return isH2hFtue() && !hasStage(Stages::H2H_OPEN_GIFT_COMPLETE);
}

void FTUEManager::advance(CastStep step) {
    currentCastAndLureTutorialStep = step;
    storedSteps().currentCastStep = enumName(step);
    saveClientSettings().done();
}

void FTUEManager::advance(UpgradeStep step) {
    currentUpgradeAndEquipLureTutorialSteps = step;
    storedSteps().currentUpgradeStep = enumName(step);
    saveClientSettings().done();
}

// An absent argument leaves its track alone, so one call moves either track or both with a single
// save. The lure step is stored in the regular upgrade step's field, but the duel restore does not
// read it back: it derives the lure track from the main step.
void FTUEManager::advanceH2H(std::optional<H2HStep> step, std::optional<H2HLureStep> lureStep) {
    if (step) {
        currentH2hTutorialStep = *step;
        storedSteps().currentH2HStep = enumName(*step);
    }
    if (lureStep) {
        currentH2hLureUpgradeSteps = *lureStep;
        storedSteps().currentUpgradeStep = enumName(*lureStep);
    }
    saveClientSettings().done();
}

void FTUEManager::setCatchFishTutorialComplete() {
    // Once the tutorial is finished, a further catch must not put the track back to LURE, so it
    // skips the save and the analytics too.
    if (isFTUEComplete()) {
        currentCastAndLureTutorialStep = CastStep::DONE;
        return;
    }
    advance(CastStep::LURE);
    sendAnalyticsForFTUEStep("fish_caught");
}

void FTUEManager::setLureSelectTutorialComplete() {
    sendAnalyticsForFTUEStep("lure_access");
    // Once on record, this stage outweighs the stored step at a restore, so a lost save does not
    // bring the lure step back.
    sendStage(Stages::CAST_AND_LURE_TUTORIAL_COMPLETE);
    advance(CastStep::DONE);
}

void FTUEManager::setUpgradeLureTutorialComplete() {
    advance(UpgradeStep::EQUIP);
}

void FTUEManager::setEquipLureTutorialComplete() {
    sendAnalyticsForFTUEStep("stage2_equip_lure");
    advance(UpgradeStep::WEIGHT);
}

void FTUEManager::setWeightBoostTutorialComplete() {
    sendAnalyticsForFTUEStep("stage2_equip_boost");
    advance(UpgradeStep::WEIGHTCAST);
}

void FTUEManager::setCastWithWeightTutorialComplete() {
    // For a duel player the step moves in memory alone, without a save or a stage, so HANDOFF does
    // not outlast the session.
    if (isH2hFtue()) {
        currentUpgradeAndEquipLureTutorialSteps = UpgradeStep::HANDOFF;
        return;
    }
    sendAnalyticsForFTUEStep("stage2_fish_caught");
    advance(UpgradeStep::HANDOFF);
    sendStage(Stages::UPGRADE_AND_EQUIP_LURE_TUTORIAL_COMPLETE);
}

void FTUEManager::setFtueFinishedStepComplete() {
    // Both tracks are set directly: advance would start a save for each and hand back no task for
    // the announcement to follow.
    currentCastAndLureTutorialStep = CastStep::DONE;
    currentUpgradeAndEquipLureTutorialSteps = UpgradeStep::DONE;
    storedSteps().currentCastStep = enumName(CastStep::DONE);
    storedSteps().currentUpgradeStep = enumName(UpgradeStep::DONE);

    // Runs after the save, when the tracks in memory already stand at DONE for whoever hears the
    // event.
    const auto announce = [] {
        postAnalytics("ftue-complete");
        eventBus().Publish(FTUECompleteEvent{});
    };
    saveClientSettings().then(this, announce).done();
}

void FTUEManager::setCatchFishTutorialH2hComplete() {
    // Changed first, so that the save inside advanceH2H carries it along with the duel step. The
    // cast track in memory is not touched.
    storedSteps().currentCastStep = enumName(CastStep::DONE);
    advanceH2H(H2HStep::OPEN_GIFT, {});
    sendAnalyticsForFTUEStep("fish_caught");
}

void FTUEManager::setEquipLureH2HTutorialComplete() {
    sendAnalyticsForFTUEStep("stage2_equip_lure");
    // Finishes the lure track alone; the main duel step, LURE_1 for example, stays where it is.
    advanceH2H({}, H2HLureStep::DONE);
}

// Rewrites the stored steps, so the chosen stage shows at the next restore, where the server's
// stages still have their say. For a duel player the tracks in memory all go to DONE at once,
// whatever stage was asked for; a regular player's stay as they are.
Task<> FTUEManager::debug_MarkFTUEComplete(int stageToStartOn) {
    storedSteps() = stepsAtStage(stageToStartOn, isH2hFtue());
    if (stageToStartOn == -1) clientSettings().analytics.enters_tournaments_menu = true;
    if (isH2hFtue()) finishAllTracks();
    return saveClientSettings().then(this, [] { eventBus().Publish(FTUECompleteEvent{}); });
}

} // namespace tidelark
