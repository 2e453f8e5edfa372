/*
 * Draws a boost button in one of two modes. A live button redraws from the player's inventory and
 * level, the lure school and the manager's selected boosts, whenever one of the events it listens
 * to arrives. A button with useCastResult leaves RefreshUI at once and redraws only from a cast
 * result. Both modes can also take a boost out of the manager's selection, so drawing here may
 * change what the next cast uses.
 */
#include "screens/common/widgets/boost_type_button_controller.h"

#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "core_extras/percent_text.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/navigation.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(BoostTypeButtonController, Component) {
    FIELDS(_boost, useCastResult, valueLabel, percentageLabel, tooltipTitle, tooltipDesc);
    FIELDS(OnIsToggledOn, OnIsToggledOff, OnIsUnavailable, OnIsGenericLureAndChance, OnIsLureSchoolBoostsLocked);
    FIELDS(turnOffTooltip, OnShowMultiHookDoubleUsage, OnHideMultiHookDoubleUsage, OnShowPercentage);
    METHODS(populateTooltip, onShowLureSchoolLockedBoostsFeature);
    NEEDS(fishingGameManager, lureSchoolService);
}

DESCRIBE(BoostTypeViewOnlyController, Component) {
    FIELDS(_boost, setOn, setOff);
}

namespace {

// Only luck and speedup are tied to the lure school. An empty result means that the school never
// locks the boost.
std::optional<LureSchoolUnlock> schoolUnlockOf(BoostType boost) {
    if (boost == BoostType::luck) return LureSchoolUnlock::LuckBoost;
    if (boost == BoostType::speedup) return LureSchoolUnlock::SpeedBoost;
    return {};
}

} // namespace

void BoostTypeButtonController::setAllLocked(BoostType boostType, bool locked) {
    // Buttons that show a cast result are left out: onCreate returns before it fetches their
    // _button, which setLocked uses when it unlocks.
    for (const auto& button : findComponents<BoostTypeButtonController>())
        if (button->_boost == boostType && !button->useCastResult) button->setLocked(locked);
}

void BoostTypeButtonController::resetAllBoosts() {
    for (const auto& button : findComponents<BoostTypeButtonController>()) button->turnOffTooltip();
}

void BoostTypeButtonController::onCreate() {
    const auto game = fishingGameManager.get();
    if (useCastResult) {
        game->OnCastResult.connect(this, &BoostTypeButtonController::HandleOnCastResult);
        return;
    }
    _button = getComponent<Button>();
    const auto refresh = &BoostTypeButtonController::RefreshUI;
    eventHub().subscribe<UserInventoryBoostsUpdatedEvent>(this, refresh);
    eventHub().subscribe<UserLevelUpdatedEvent>(this, refresh);
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, refresh);
    eventBus().Subscribe<FTUECompleteEvent>(this, refresh);
    game->OnBoostUpdated.connect(this, refresh);
}

void BoostTypeButtonController::onStart() {
    RefreshUI();
    // Both calls are made in either mode, and the one that does not apply returns early. Without a
    // current cast the second does nothing.
    HandleOnCastResult(fishingGameManager->GetCurrentCastResult());
}

void BoostTypeButtonController::RefreshUI() {
    if (useCastResult) return;
    // This has to come before the active check, because it is what switches a hidden button back
    // on once the level is reached.
    applyLevelUnlock();
    if (!node()->activeSelf()) return;

    const bool selected = fishingGameManager->Boosts().contains(_boost);
    // Hidden first on every refresh, since showSelection raises the show event in one case only
    // and nothing else would clear an old mark.
    OnHideMultiHookDoubleUsage();
    valueLabel->setText(std::to_string(ownedCount()));
    showPercentage(selected);
    showSelection(selected);
    showLocks(selected);
}

void BoostTypeButtonController::applyLevelUnlock() const {
    const int level = loggedInUser()->level->level;
    // Reaching the level exactly is enough. Boosts other than sonar and multihook keep the active
    // state they have.
    if (_boost == BoostType::sonar) node()->setActive(level >= cachedGameData()->sonarUnlockedAtLevel);
    if (_boost == BoostType::multihook) node()->setActive(level >= cachedGameData()->multihookUnlockedAtLevel);
}

void BoostTypeButtonController::showSelection(bool selected) const {
    const int owned = ownedCount();
    // With none owned the button is unavailable, even if the boost is still among the selected
    // ones.
    if (owned < 1) return OnIsUnavailable();
    turnOffTooltip();
    if (!selected) return OnIsToggledOff();
    OnIsToggledOn();
    // With multihook on, a selected boost shows the double mark from 2 owned upwards; with 1 owned
    // it stays plain.
    if (owned >= 2 && fishingGameManager->Boosts().contains(BoostType::multihook)) OnShowMultiHookDoubleUsage();
}

void BoostTypeButtonController::showPercentage(bool inUse) const {
    const auto percent = valueOr(cachedGameData()->defaultBoostPercentages, _boost);
    // A boost without a default percentage hides the label, and its old text stays unread.
    percentageLabel->node()->setActive(percent && inUse);
    if (percent) percentageLabel->setText(percentText(*percent));
    OnShowPercentage(percent && inUse);
}

void BoostTypeButtonController::showLocks(bool selected) const {
    const auto unlock = schoolUnlockOf(_boost);
    // Raised with true or false on each refresh, so that a template also hears when the lock has
    // gone.
    OnIsLureSchoolBoostsLocked(unlock && lureSchoolService->isLocked(*unlock));

    // This lock comes from setLocked and is separate from the school's. The button is only
    // disabled here; setLocked enables it again.
    if (!_locked) return;
    _button->setInteractable(false);
    // A locked chance boost that the player owns is also taken off the next cast. Its event comes
    // after those of showSelection and so has the last word on the look.
    if (_boost != BoostType::chance || ownedCount() < 1) return;
    if (selected) fishingGameManager->RemoveBoost(_boost);
    OnIsGenericLureAndChance();
}

void BoostTypeButtonController::HandleOnCastResult(const Ref<CastResult>& castResult) {
    if (!useCastResult || !castResult) return;
    const auto game = fishingGameManager.get();
    const bool applied = castResult->boosts.contains(_boost);
    // Availability comes from PreCastAvailableBoosts and not from the present count, so a boost
    // whose count is now 0 can still show as used.
    if (!game->PreCastAvailableBoosts.contains(_boost)) OnIsUnavailable();
    else (applied ? OnIsToggledOn : OnIsToggledOff)();
    turnOffTooltip();
    showPercentage(applied);
    // A boost that has run out leaves the selection, or it would stay selected with none owned.
    if (ownedCount() < 1) game->RemoveBoost(_boost);
    OnHideMultiHookDoubleUsage();
}

void BoostTypeButtonController::setLocked(bool isLocked) {
    // Stores the new state and compares the old one. A repeated call with the same state stops
    // here and leaves the player's selection alone.
    if (std::exchange(_locked, isLocked) == isLocked) return;
    if (!_locked) _button->setInteractable(true);
    // Removed on unlocking as well as on locking, so the boost starts switched off either way.
    fishingGameManager->RemoveBoost(_boost);
    RefreshUI();
}

void BoostTypeButtonController::populateTooltip() const {
    const std::string key = "boost.info." + enumName(_boost);
    tooltipTitle->setText(translate(key));
    tooltipDesc->setText(translate(key + "-desc"));
}

void BoostTypeButtonController::onShowLureSchoolLockedBoostsFeature() const {
    const auto unlock = schoolUnlockOf(_boost);
    if (unlock && !fishingGameManager->isInDuelMode()) navigation().showFeatureLocked(*unlock);
}

int BoostTypeButtonController::ownedCount() const {
    return valueOr(loggedInUser()->inventory->boosts, _boost);
}

} // namespace tidelark
