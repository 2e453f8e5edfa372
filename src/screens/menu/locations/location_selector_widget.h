// The main menu's panel for the present location: its star progress, what the last catch added, and the way to the
// other locations.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

class FishServiceApi;
class UISceneManager;
class FishingGameManager;
class CollectionsManager;
class BelSlider;
class FishLocationSelector;
class Label;
struct UserLocation;

class LocationSelectorWidget : public Component, public ILocalization {
public:
    /// The collection has grown, and the gain has not been shown yet.
    bool progressUpdated = false;

    void refreshLocationSelector(const std::string& locationId);
    /// Shows the gain.
    void onNewProgress();
    void onLanguageChanged() { initLocationScrollView(); }
    void refreshUILocationProgress();
    void showAllLocations();
    /// Any change of language, from the settings or a table that arrives later, names the shown location anew.
    void localizeText() override;

    void onCreate() override;

private:
    DESCRIBED;

    void initLocationScrollView();
    void handleCollectionUpdated();
    void updateLocationProgress(const UserLocation& userLocation);

    Handle<Label> locationName, locationPercentage, totalUnlockedLocations;
    std::string shownLocationId;
    Handle<FishLocationSelector> selector;
    Handle<BelSlider> progressSlider;
    Event<std::string> onProgressUpdated;
    Event<> onLocationSelected;

    int locMaxStars = 0, locCurrentStars = 0;
    /// From 0 to 100.
    float locPrevPercentage = 0, locCurrentPercentage = 0, newPercentageDifference = 0;
    /// What the label says, written again in the separators of a new language.
    std::optional<float> shownPercentage;
    Needs<CollectionsManager> collectionsManager;
    Needs<FishingGameManager> fishingGameManager;
    Needs<UISceneManager> uiSceneManager;
    Needs<FishServiceApi> fishService;
};

} // namespace tidelark
