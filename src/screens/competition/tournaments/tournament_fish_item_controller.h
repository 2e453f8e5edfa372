// One fish of a tournament: its picture, name and rarity, the player's best points and stars for it, and one action
// chosen from the player's lure: upgrade it, equip it, or look at it. Equipping may first change the location.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/progression/tournaments/tournament_user_data.h"

namespace tidelark {

class TournamentServiceApi;
class GameAssetManager;
class FishingGameManager;
class FishDataManager;
class AssetManager;
class DownloadAssetsController;
class FishServiceApi;
class Image;
class Label;
class LureButtonController;
class TournamentFishGridViewModel;
class TournamentFishViewModel;
class TournamentListViewModel;
struct Fish;
struct User;
struct UserLure;

class TournamentFishItemController : public Component {
public:
    struct StateEvents {
        Event<> onNotCaught, onCaught, onLureNotFound;
    };
    struct ContentEvents {
        /// From common as 0; generic is -1.
        Event<int> onRarity;
        Event<std::string> onRarityName;
        Event<int> onStars;
    };
    struct FishStateEvents {
        Event<> onUpgradeable, onEquippable, onInfoOnly;
    };

    void setData(const Ref<TournamentFishViewModel>& model);
    void setData(const Ref<Fish>& shownFish, const Ref<UserLure>& userLure, const Ref<TournamentListViewModel>& tile,
                 const Ref<TournamentUserData::TournamentEntry>& tournamentEntry);

    void onInfoPress();
    void onEquipPress();
    void onUpgradePress();

    void onCreate() override;

private:
    DESCRIBED;

    void refreshFishState();
    void showPicture();
    Task<> showPictureWhenDownloaded(Promise<> downloaded);
    Task<> handleFishPress();
    Task<> handleEquipPress();
    /// Fails for a locked location, and when the location could not be changed.
    Task<> changeLocationIfNecessary(Callback<Task<>()> onLocationReady);
    static void dismissTournamentsHub();
    static Task<> openLureScreen(Ref<Fish> shown);

    StateEvents stateEvents;
    ContentEvents contentEvents;
    FishStateEvents fishStateEvents;
    Handle<DownloadAssetsController> downloadAssetsController;
    Handle<Image> fishImage;
    Handle<Label> fishName, fishPoints;
    Handle<LureButtonController> lureButtonContainer;

    Ref<Fish> fish;
    Ref<User> user;
    Ref<TournamentListViewModel> tournamentListViewModel;
    Needs<AssetManager> assetManager;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GameAssetManager> gameAssetManager;
};

/// A fixed set of fish tiles for a list of fish ids.
class TournamentFishGridController : public Component {
public:
    void setData(const Ref<TournamentFishGridViewModel>& model);

    void onCreate() override;

private:
    DESCRIBED;

    void refreshFishUI();

    std::vector<Handle<TournamentFishItemController>> fishItems;
    Ref<TournamentFishGridViewModel> tournamentFishGridViewModel;
    Needs<FishServiceApi> fishService;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
