// The list of locations that every screen uses, by rising level, with one of them highlighted. The part
// `location_list` is its look.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/object/containers.h"
#include "engine/scene/component.h"

namespace tidelark {

class AssetManager;
class BelGeneralScrollAdapter;
class FishServiceApi;
class GameAssetManager;
class LocationButtonController;
class LocationButtonScrollModel;
class Sprite;

class FishLocationSelector : public Component, public ILocalization {
public:
    /// With the id of the location that was tapped, even a locked one.
    Signal<std::string> OnLocationSelected;
    Handle<BelGeneralScrollAdapter> locationButtonScrollView;
    /// A tap only highlights and reports; it does not travel.
    bool overridelocationSelect = false;
    int scrollviewColumns = 1;
    /// Highlighted in place of the player's location, when not empty.
    std::string overrideLocationID;

    /// Builds the list anew. It first waits until the list has been active for a frame.
    Task<> InitializeLocationScrollView();
    void scrollToLocation(const std::string& locationId) const;
    Task<> OnLocationButtonPressed(Handle<LocationButtonController> button);
    void setScrollViewsColumns(int columns) { scrollviewColumns = columns; }
    void setLocationOverride(std::string id) { overrideLocationID = std::move(id); }
    /// Names the rows that it has anew.
    void localizeText() override {
        if (!locationModels.empty()) fillList();
    }

    void onEnable() override;
    void onDisable() override;

private:
    void fillList() const;
    void setSelectedLocation(const std::string& locationId) const;
    /// Gives the rows the pictures that are held now.
    void showPictures() const;

    std::vector<Ref<LocationButtonScrollModel>> locationModels;
    /// Keeps the pictures loaded between builds, while the list is active: hidden, as the menu's list mostly is, it
    /// holds none of them.
    OrderedMap<std::string, Ref<Sprite>> spritesByLocationId;
    DESCRIBED;
    Needs<AssetManager> assetManager;
    Needs<FishServiceApi> fishService;
    Needs<GameAssetManager> gameAssetManager;
};

} // namespace tidelark
