/*
 * Small widgets around a lure button, which choose the button to fill, show the player's best
 * results for a fish, and switch a button on or off. They store no fish or results; a call reads
 * what it needs and passes it straight to child widgets and events.
 */
#include "screens/common/widgets/lure_button_companions.h"

#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/controls/bel_button.h"

namespace tidelark {

DESCRIBE(LureButtonContainer::ShowEvents) {
    FIELDS(onReadyFish, onReadyGeneric);
}

DESCRIBE(LureButtonContainer, Component) {
    FIELDS(showEvents, lureButton, lureButtonGeneric);
}

DESCRIBE(LureCollectionStats, Component) {
    FIELDS(onRecordSize, starLevel);
    NEEDS(fishService);
}

DESCRIBE(DuelLureSelector, Component) {
    FIELDS(onLureSelected, lureButton, lureCollectionStat);
    METHODS(setLureSelected, setInteractable, setButtonEnabled);
}

// The event is raised before the chosen button gets its fish. The other button is not touched and
// keeps the fish it had.
void LureButtonContainer::updateLureButton(const Ref<Fish>& fish) const {
    const bool generic = fish->rarity == RarityType::generic;
    (generic ? showEvents.onReadyGeneric : showEvents.onReadyFish)();
    (generic ? lureButtonGeneric : lureButton)->setData(fish);
}

void LureCollectionStats::setData(const Ref<Fish>& fish, const std::string& locationId) const {
    setData(fish->id, locationId);
}

void LureCollectionStats::setData(const std::string& fishId, const std::string& locationId) const {
    // Stats are filed under the location's level, not its id, so the id is first looked up. It
    // must name a known location.
    const auto location = fishService->getFishingLocationConfig(locationId);
    const auto stats = loggedInUser()->fishCollection->getFishStat(location->locationLevel, fishId);
    // A fish without stats at this location shows 0 stars and 0 points, so nothing remains from
    // the fish shown before.
    starLevel->displayStars(stats ? stats->maxStars : 0);
    onRecordSize(translate("collections.points", {{"points", formatNumber(stats ? stats->maxPoints : 0, "N0")}}));
}

// Works through the BelButton component that goes with the lure button, which the template must
// therefore have.
void DuelLureSelector::setInteractable(bool interactable) const {
    lureButton->getComponent<BelButton>()->setInteractable(interactable);
}

void DuelLureSelector::setButtonEnabled(bool buttonEnabled) const {
    lureButton->getComponent<BelButton>()->setEnabled(buttonEnabled);
}

} // namespace tidelark
